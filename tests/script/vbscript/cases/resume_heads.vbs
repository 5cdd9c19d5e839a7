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
' While and Wend, Loop Until, a failing Case in a list, nested statements, procedures
w = 0
Function Once()
    w = w + 1
    If w = 1 Then Once = 1 / 0 Else Once = False
End Function
While Once()
      Echo "while body", Err.Number
Wend
Echo "after while", Err.Number
Err.Clear
n = 0
Function Cond()
    n = n + 1
    If n = 1 Then Cond = 1 / 0 Else Cond = n < 3
End Function
While Cond()
    Echo "wend", n, Err.Number
    Err.Clear
Wend
Err.Clear
n = 0
For i = 1 To 3 Step CInt("z")
    n = n + 1
    If n > 5 Then Exit For
Next
Echo "for step", n, Err.Number, i
Err.Clear
n = 0
Do
    n = n + 1
    If n > 3 Then Exit Do
Loop Until 1 / 0
Echo "loop until", n, Err.Number
Err.Clear
Sub Nest
    On Error Resume Next
    For i = 1 To 2
      If 1 / 0 Then
        Select Case CLng("x")
        Case 1
          Echo "never"
        End Select
        Echo "after inner select", i, Err.Number
        Err.Clear
        Do While CInt("y")
          Echo "nested do", Err.Number
          Err.Clear
          Exit Do
        Loop
      End If
    Next
    Echo "nest end", i
End Sub
Nest
Err.Clear
For Each v In Array(1, 2)
    With v
      Echo "with value", Err.Number
    End With
    Err.Clear
Next
Err.Clear
Select Case "a"
Case "b", 1 / 0
    Echo "list error case", Err.Number
Case Else
    Echo "else"
End Select
Err.Clear
If True Then
    If 1 / 0 Then Echo "single then", Err.Number Else Echo "single else"
    Echo "next"
End If
Err.Clear
For i = 1 To 3
    If i = 2 Then x = 1 / 0
Next
Echo "loop on", i, Err.Number
Err.Clear
' Resume Next inside a procedure: the error ends that statement only
Function Fails() : Fails = 1 / 0 : Echo "in fails", Err.Number : End Function
y = Fails() : Echo "fails", Err.Number, IsEmpty(y)
Err.Clear
Sub NoHandler() : x = 1 / 0 : Echo "not here" : End Sub
Sub Caller() : On Error Resume Next : NoHandler : Echo "caller goes on", Err.Number : End Sub
Caller
' A For whose head failed ends at its Next with a loop that never began, unless its body leaves first
For x = 1 / 0 To 100 : Next
Echo "for start after", Err.Number
Err.Clear
For x = 1 To 1 / 0
Next
Echo "for end after", Err.Number
Err.Clear
For x = 1 / 0 To 100
    Err.Clear
    Exit For
Next
Echo "exit for after", Err.Number
Function LeavesInHead() : On Error Resume Next : For x = 1 To CLng("a") : LeavesInHead = Err.Number : Exit Function : Next : End Function
Echo "exit function in body", LeavesInHead()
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
