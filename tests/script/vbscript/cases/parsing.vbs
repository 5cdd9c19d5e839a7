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
Echo "me", IsObject(Me)
On Error Resume Next
.Missing = 1
Echo "unqualified", Err.Number
Err.Clear
On Error GoTo 0
.Missing
Echo "not reached"
