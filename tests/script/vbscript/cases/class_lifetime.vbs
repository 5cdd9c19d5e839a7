' Objects: when Initialize and Terminate run, default and other properties, Public and Private, Me;
' ByRef and ByVal arguments; and the Exit statements
Class A
  Private Sub Class_Initialize : Echo "init A" : End Sub
  Private Sub Class_Terminate : Echo "term A" : End Sub
End Class
Sub Scope
  Dim a1 : Set a1 = New A
  Echo "in scope"
End Sub
Scope
Echo "after scope"
Set x = New A
Set x = Nothing
Echo "after nothing"
Set x = New A
Set x = New A
Echo "after reassign"
Set x = Nothing
Class P
  Private m_v
  Public Default Property Get V : V = m_v : End Property
  Public Property Let V(n) : Echo "let", n : m_v = n : End Property
  Public Property Set O(o) : Echo "set", TypeName(o) : End Property
  Public Property Get Me2 : Set Me2 = Me : End Property
  Public Function Twice() : Twice = Me.V * 2 : End Function
  Private Function Hidden() : Hidden = 1 : End Function
  Public pub
End Class
Set p1 = New P
p1.V = 5
Echo "default", p1, p1.V, p1.Twice(), p1 + 1
Set p1.O = New P
p1.pub = "pub" : Echo p1.pub
Echo "me", p1.Me2 Is p1
On Error Resume Next
x = p1.Hidden() : Echo "private", Err.Number, Err.Description : Err.Clear
p1.O = 5 : Echo "let on set-only", Err.Number : Err.Clear
Set p1.V = p1 : Echo "set on let-only", Err.Number : Err.Clear
x = p1.O : Echo "get on set-only", Err.Number : Err.Clear
p1 = 7 : Echo "assign default", Err.Number, TypeName(p1) : Err.Clear
On Error GoTo 0
Class B
  Private Sub Class_Initialize : Echo "init B" : End Sub
  Private Sub Class_Terminate : Echo "term B" : End Sub
End Class
Set b1 = New B
Set b2 = b1
Set b1 = Nothing
Echo "still held"
Set b2 = Nothing
Echo "typename", TypeName(New B)
Echo "end"
Sub ByR(x) : x = x + 1 : End Sub
Sub ByV(ByVal x) : x = x + 1 : End Sub
n = 1 : ByR n : Echo "byref", n
n = 1 : ByV n : Echo "byval", n
n = 1 : ByR (n) : Echo "paren", n
n = 1 : Call ByR(n) : Echo "call", n
n = 1 : Call ByR((n)) : Echo "call paren", n
Dim arr(1) : arr(0) = 1 : ByR arr(0) : Echo "byref elem", arr(0)
Set pp = New P : pp.V = 1
ByR pp.V : Echo "byref prop", pp.V
Function Ex1()
  Ex1 = 1
  Exit Function
  Ex1 = 2
End Function
Echo "exit fn", Ex1()
For i = 1 To 5
  For j = 1 To 5
    If j = 2 Then Exit For
  Next
  If i = 3 Then Exit For
Next
Echo "exit for", i, j
Do
  Do
    Exit Do
  Loop
  k = k + 1
  If k = 2 Then Exit Do
Loop
Echo "exit do", k
Class WithT
  Private Sub Class_Terminate : Echo "term withT" : End Sub
  Public Function Self : Set Self = Me : End Function
End Class
With New WithT
  Echo "in with"
End With
Echo "after with"
