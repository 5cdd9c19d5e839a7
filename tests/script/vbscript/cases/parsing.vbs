' Valid forms of the language that must parse
Function Twice(x) : Twice = x : End Function
Function Twice(x) : Twice = x * 2 : End Function
Echo "defined twice", Twice(4)
Stop
Echo "after stop"
If True Then
    Sub Nested() : Echo "nested sub" : End Sub
    Function NestedF() : NestedF = "nested function" : End Function
End If
Nested
Echo NestedF()
Sub OneLine() : Echo "one line" : End Sub
OneLine
Sub NoSeparator()
    x = 1 End Sub
NoSeparator
Class OnLine : Public v : End Class
Set o = New OnLine : o.v = 3 : Echo "class on one line", o.v
Echo "spellings", 2 => 1, 1 =< 2, 1 >< 2, 1 => 2
If True Then : Echo "colon then"
If False Then : Echo "not shown"
Echo "after colon then"
If True Then :
    Echo "colon begins a block"
End If
For k = 1 To 1
    Sub InLoop() : Echo "sub in a loop" : End Sub
Next
InLoop
Property = 5
Echo "property as a name", Property
Sub Show(a, b) : Echo "call", a, b : End Sub
x = 1 : y = 2 : a = Array(10, 20, 30)
call (((a))) ((y))
Call Show((x), ((y)))
If False Then : Echo "not shown either"
    Echo "nor this"
End If
If True Then : Echo "colon then, a block"
    Echo "its second line"
Else
    Echo "not shown"
End If
If True Then
    If False Then : Echo "not shown"
    Echo "the one-line If inside a block"
End If
Class OnOneLine : Public x End Class
Class DimBeforeEnd
Dim y End Class
Set o = New OnOneLine : o.x = "member before End Class" : Echo o.x
Class Chain
    Public Function Self() : Set Self = Me : End Function
    Public Function Ret() : Ret = "continued by a member" : End Function
End Class
Set o = New Chain
Echo o.Self _
    .Ret()
calls = 0
Function Recurses()
    calls = calls + 1
    If calls < 3 Then Recurses()
    Recurses = calls
End Function
Echo "calls itself", Recurses()
Sub HasLocal()
    Dim x
    x = 1
    Execute "Dim x"
    Echo "dim of a local", x
End Sub
HasLocal
Echo "not a Boolean text", Not "#FALSE#"
Class RegExp : Public Pattern : End Class
Set re = New RegExp
re.Pattern = "b+"
Echo "built-in RegExp", TypeName(re), re.Test("abbc")
Echo "me", IsObject(Me)
On Error Resume Next
.Missing = 1
Echo "unqualified", Err.Number
Err.Clear
On Error GoTo 0
.Missing
Echo "not reached"
