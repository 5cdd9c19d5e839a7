' Which variable a name in a procedure stands for, and where Execute declares
Sub Bump()
    counter = counter + 1
End Sub
Sub ShowLater()
    Echo "later", IsEmpty(later), later
End Sub
Sub KeepOwn()
    own = "local"
    Echo "own", own
End Sub
Function Depth(n)
    mark = n
    If n > 0 Then Depth = Depth(n - 1)
    Depth = Depth & mark
End Function
counter = 10
Bump
Bump
Echo "counter", counter
ShowLater
later = 3
ShowLater
KeepOwn
Echo "own outside", IsEmpty(own)
Echo "depth", Depth(3)

Sub Declares()
    Execute "Dim made : made = 4"
    Execute "made = made + 1 : assigned = made * 2"
    Echo "in call", made, assigned, Eval("made + assigned")
    ExecuteGlobal "shared = 7"
End Sub
Declares
Declares
Echo "outside", IsEmpty(made), IsEmpty(assigned), shared
Sub Twice()
    Execute "Dim once"
    On Error Resume Next
    Execute "Dim once"
    Echo "again", Err.Number
End Sub
Twice
Sub SeesLate()
    seen = 1
    Execute "seen = seen + 1"
    Echo "seen", seen
End Sub
SeesLate

' A variable may take the name of a built-in function, and then hides it where it is seen
Sub Hidden()
    Dim day
    day = 2
    On Error Resume Next
    Echo Day(#2024-03-07#)
    Echo "hidden", Err.Number
End Sub
Hidden
Echo "global Day", Day(#2024-03-07#)
On Error Resume Next
Day = 4
Echo "assign to Day", Err.Number
