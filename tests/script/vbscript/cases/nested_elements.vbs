' An element of an element is a place to store into
r = Array(Array("a", 0))
r(0)(1) = 5
Echo r(0)(1), r(0)(0)
' Arrays are values: the copy stored in another array changes alone
inner = Array(1, 2)
q = Array(inner, inner)
q(1)(0) = 9
Echo inner(0), q(0)(0), q(1)(0)
Dim m(1, 1)
m(1, 0) = Array(0, Array(7, 8))
m(1, 0)(1)(0) = 70
Echo m(1, 0)(1)(0), m(1, 0)(1)(1)
Sub Fill(a) : a(0)(0) = "filled" : End Sub
Fill r
Echo r(0)(0)
' Set stores an object; past an object its default member takes the store
Class Box
    Private m_key, m_value
    Public Default Property Get Item(key) : Item = m_key & "=" & m_value : End Property
    Public Property Let Item(key, value) : m_key = key : m_value = value : End Property
End Class
Set d = New Box
x = Array(Array(0, 0))
Set x(0)(1) = d
Echo TypeName(x(0)(1))
x(0)(1)("k") = "v"
Echo d(0)
Class Holder : Public items : End Class
Set h = New Holder
h.items = Array(Array(1))
w = Array(h)
w(0).items = Array(Array(2))
Echo w(0).items(0)(0)
' So is one in an array that a variable of an object holds, through the object or Me or With
h.items = Array(Array(1, 2), 3)
h.items(0)(1) = 20
Class Grid
    Public cells
    Sub Mark(i, j) : Me.cells(i)(j) = "me" : End Sub
End Class
Set g = New Grid
g.cells = Array(Array(0, 0))
g.Mark 0, 1
With g : .cells(0)(0) = "with" : End With
Echo h.items(0)(1), h.items(0)(0), g.cells(0)(0), g.cells(0)(1)
i = 0
Function NextIndex() : NextIndex = i : i = i + 1 : End Function
z = Array(Array(0, 0), Array(0, 0))
z(NextIndex())(NextIndex()) = "left first"
Echo z(0)(1)
' Past a call the object that it gives is read once, and the array in its variable is stored into
calls = 0
Function Picked() : calls = calls + 1 : Set Picked = g : End Function
Picked().cells(0)(1) = "called"
Picked.cells(0)(0) = "bare"
Echo g.cells(0)(0), g.cells(0)(1), calls
' An array that a property, a default member or a function gives is a copy: storing into it changes nothing else
Class Shelf
    Private m_rows
    Private Sub Class_Initialize() : m_rows = Array(Array(0, 0)) : End Sub
    Public Property Get Rows() : Rows = m_rows : End Property
    Public Default Property Get Row(i) : Row = m_rows(i) : End Property
End Class
Set s = New Shelf
Function Cells() : Cells = g.cells : End Function
s.Rows()(0)(1) = 1
s.Rows(0)(1) = 2
s.Row(0)(1) = 3
s(0)(1) = 4
Cells()(0)(1) = 5
Cells()(0) = 6
Echo s.Rows()(0)(1), s(0)(1), g.cells(0)(1), IsArray(g.cells(0))
On Error Resume Next
r(0)(5) = 1
Echo "outside", Err.Number
Err.Clear
r(0)(0)(0) = 1
Echo "no array", Err.Number
Err.Clear
Set r(0)(0) = 1
Echo "set a number", Err.Number
Err.Clear
h.items(1)(0) = 1
Echo "member no array", Err.Number
Err.Clear
h.items(0)(7) = 1
Echo "member outside", Err.Number
Err.Clear
Picked().cells(0)(7) = 1
Echo "called outside", Err.Number
Err.Clear
s.Rows()(0)(7) = 1
Echo "copy outside", Err.Number
Err.Clear
Cells()(0)(0)(0) = 1
Echo "copy no array", Err.Number
Err.Clear
On Error GoTo 0
r(0)(1)(0) = 1
