Dim a, b
a = 1 + 2
Echo a, TypeName(a)
b = "x" & a
Echo b
Function Sq(n)
    Sq = n * n
End Function
Echo Sq(12)
For i = 1 To 3 : Echo i : Next
