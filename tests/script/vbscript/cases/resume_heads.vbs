' Under On Error Resume Next an error in a statement's head goes on with the statement's body
On Error Resume Next
If 1 / 0 Then Echo "if body", Err.Number Else Echo "if else"
Err.Clear
If 1 / 0 Then
    Echo "block body", Err.Number
Else
    Echo "block else"
End If
Err.Clear
If False Then
    Echo "first"
ElseIf CLng("x") Then
    Echo "elseif body", Err.Number
Else
    Echo "elseif else"
End If
Err.Clear
n = 0
Do While 1 / 0
    n = n + 1
    Echo "do while body", n, Err.Number
    If n = 2 Then Exit Do
Loop
Err.Clear
Do Until CDbl("x")
    Echo "do until body", Err.Number
    Exit Do
Loop
Err.Clear
n = 0
Do
    n = n + 1
Loop While 1 / 0
Echo "loop while ends", n, Err.Number
Err.Clear
x = "untouched"
Select Case 1 / 0
Case 5
    x = "first case"
Case Empty
    x = "empty case"
Case Else
    x = "case else"
End Select
Echo "select subject", x, Err.Number
Err.Clear
Select Case 2
Case 1
    Echo "not this case"
Case CLng("x")
    Echo "failing case", Err.Number
Case 2
    Echo "matching case"
End Select
Err.Clear
For i = 1 To 1 / 0
    Echo "for body", Err.Number
Next
Err.Clear
For i = CInt("x") To 3
    Echo "for start body", Err.Number
Next
Err.Clear
For Each v In 42
    Echo "for each body", Err.Number, IsEmpty(v)
Next
Err.Clear
For Each v In Nothing
    Echo "for each nothing", Err.Number
Next
Err.Clear
With 42
    Echo "with body", Err.Number, Err.Description
    .Foo
    Echo "with member", Err.Number
End With
Err.Clear
' The same errors without On Error end the script
On Error GoTo 0
Sub Inner()
    On Error Resume Next
    If 1 / 0 Then Echo "inner body", Err.Number
End Sub
Inner
Echo "after inner"
With 42
End With
Echo "not reached"
