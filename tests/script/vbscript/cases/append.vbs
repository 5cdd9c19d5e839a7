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
' Appending onto an array element: the copy of the array keeps its text, a failing index stops the
' statement, and a piece that changes the index or the array leaves the text read first
Dim cells(2), copied
cells(0) = "x" : cells(1) = 5
cells(0) = cells(0) & "y" & cells(0)
k = 1
cells(k) = cells(k) & "z"
copied = cells
copied(0) = copied(0) & "!"
Echo cells(0), cells(1), copied(0)
Function NextIndex() : k = 2 : NextIndex = "n" : End Function
k = 0
cells(k) = cells(k) & NextIndex()
Echo "index changed", cells(0), cells(2)
Function Shrink() : ReDim parts(0) : Shrink = "s" : End Function
ReDim parts(1) : parts(0) = "g"
parts(0) = parts(0) & Shrink()
Echo "array changed", parts(0), UBound(parts)
cells(5) = cells(5) & "x"
Echo "out of range", Err.Number
Err.Clear
Sub Rows()
    Dim row(0), j
    row(0) = ""
    For j = 1 To 3 : row(0) = row(0) & "<td>" & j & "</td>" : Next
    Echo row(0)
End Sub
Rows
' `s = s + x` appends while both are texts and adds by the general rules otherwise
Sub Sums()
    On Error Resume Next
    Dim s
    s = "a" : s = s + "b" : s = s + "c"
    Echo "plus texts", s
    s = "1" : s = s + 2
    Echo "plus a number", s, TypeName(s)
    s = "a" : s = s + Null
    Echo "plus null", IsNull(s)
    s = 5 : s = s + 1
    Echo "plus numbers", s
    s = "a" : s = s + 1
    Echo "plus not a number", Err.Number, s
    Err.Clear
End Sub
Sums
g = "p"
Function Resets() : g = "reset" : Resets = "q" : End Function
g = g + Resets()
Echo "plus changed during", g
' `o.v = o.v & x` from outside the class appends to the object's variable
Class Builder
    Public text
    Private secret
    Private m_kept
    Public Property Get Kept() : Kept = m_kept : End Property
    Public Property Let Kept(v) : m_kept = v & "." : End Property
    Public Sub AddSecret(x) : Me.secret = Me.secret & x : End Sub
    Public Property Get Revealed() : Revealed = secret : End Property
End Class
Set b = New Builder
b.text = "<tr>"
For j = 1 To 2 : b.text = b.text & "<td>" & j & "</td>" : Next
Echo b.text
b.Kept = "k"
b.Kept = b.Kept & "m"
Echo "through properties", b.Kept
b.AddSecret "s" : b.AddSecret "t"
Echo "own private", b.Revealed
b.secret = b.secret & "x"
Echo "private from outside", Err.Number
Err.Clear
Set first = b
Set other = New Builder : other.text = "other"
Function Swap() : Set b = other : Swap = "!" : End Function
b.text = b.text & Swap()
Echo "object changed during", first.text, other.text
