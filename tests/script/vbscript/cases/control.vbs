' Every form of If, Select, For, Do and While, and Exit
For i = 1 To 10 Step 3 : s = s & i & " " : Next
Echo s
s = ""
For i = 5 To 1 Step -2
    s = s & i
Next
Echo s, i
For Each x In Array(1, "two", 3.5) : Echo x : Next
If 1 > 2 Then Echo "no" Else Echo "single line else"
If 1 < 2 Then Echo "a" : Echo "b"
If False Then
    Echo "no"
ElseIf True Then
    Echo "elseif"
Else
    Echo "no"
End If
For Each v In Array(1, 5, "x", 9)
    Select Case v
        Case "x"
            Echo "ex"
        Case 1, 2 : Echo "one or two"
        Case 5
            Echo "five"
        Case Else
            Echo "other", v
    End Select
Next
n = 0
Do While n < 3 : n = n + 1 : Loop
Echo "while", n
Do : n = n - 1 : Loop Until n <= 0
Echo "until", n
Do Until n = 4
    n = n + 1
    If n = 2 Then Exit Do
Loop
Echo "exit do", n
Do
    n = n + 1
Loop While n < 10
Echo "loop while", n
While n > 5 : n = n - 1 : Wend
Echo "wend", n
For i = 1 To 100
    For j = 1 To 100
        If j = 3 Then Exit For
    Next
    If i = 4 Then Exit For
Next
Echo "nested exit", i, j
Function Find(list, what)
    Find = -1
    For k = 0 To UBound(list)
        If list(k) = what Then Find = k : Exit Function
    Next
End Function
Echo Find(Array("a", "b", "c"), "b"), Find(Array(), "z")
For i = 1 To 3
    i = i + 1
Next
Echo "changed counter", i
For d = 0.5 To 1.6 Step 0.5 : Echo d : Next
