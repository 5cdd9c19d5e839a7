' Appending onto a variable: what is read first, what the pieces become, what may not be written
On Error Resume Next
Const c = "a"
c = c & "b"
Echo "const", c, Err.Number
Err.Clear
Function Grow() : s = s & "!" : Grow = "g" : End Function
s = "x"
s = s & Grow() & "y"
Echo "changed during", s
t = "p"
t = t & Null & 1 & True
Echo t
Dim arr(1) : arr(0) = "q"
arr(0) = arr(0) & "r"
Echo arr(0)
u = 5
u = u & "z"
Echo u
Sub P(ByRef v) : v = "changed" : End Sub
P c
Echo "byref const", c, Err.Number
' A table built row by row, the way templates build pages
html = "<table>"
For i = 1 To 3
    html = html & "<tr><td>" & i & "</td><td>" & (i * 1.5) & "</td></tr>"
Next
html = html & "</table>"
Echo html
