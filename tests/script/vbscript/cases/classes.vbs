' Classes: fields, properties, default members, Initialize and Terminate, Me
Class CCounter
    Private m_count
    Public Name
    Private Sub Class_Initialize() : m_count = 10 : Name = "counter" : End Sub
    Private Sub Class_Terminate() : Echo "terminated", Name : End Sub
    Public Property Get Count() : Count = m_count : End Property
    Public Property Let Count(value)
        If value < 0 Then Err.Raise 5
        m_count = value
    End Property
    Public Default Function Item(i) : Item = m_count * i : End Function
    Public Function Self() : Set Self = Me : End Function
    Sub Increase() : m_count = m_count + 1 : End Sub
End Class
Set c = New CCounter
Echo c.Count, c.Name, c(2), TypeName(c)
c.Count = 3 : c.Increase : Echo c.Count
c.Name = "renamed" : Echo c.Self().Name, c.Self.Count
Echo c.Self Is c
On Error Resume Next
c.Count = -1
Echo "raised", Err.Number, c.Count
Err.Clear
x = c.m_count
Echo "private", Err.Number
Err.Clear
c.Missing
Echo "missing", Err.Number, Err.Description
On Error GoTo 0
Set c = Nothing
Echo "after"
Class CNode
    Public Value, NextNode
End Class
Set head = New CNode : head.Value = 1
Set head.NextNode = New CNode : head.NextNode.Value = 2
Echo head.Value + head.NextNode.Value, IsEmpty(head.NextNode.NextNode)
With head.NextNode
    .Value = .Value * 10
    Echo .Value
End With
' Property Let receives an object itself, and by value; Set needs a Property Set
Class Named
    Public Default Property Get Name() : Name = "default value" : End Property
End Class
Class Receiver
    Public got
    Public Property Let Value(v) : got = TypeName(v) : v = "changed" : End Property
    Public Property Let Both(v) : got = "let " & TypeName(v) : End Property
    Public Property Set Both(v) : got = "set " & TypeName(v) : End Property
End Class
Set r = New Receiver
Set n = New Named
r.Value = n
Echo "let of an object", r.got, n
r.Value = Nothing
Echo "let of nothing", r.got
k = 5
r.Value = k
Echo "let by value", r.got, k
r.Both = n
Echo r.got
Set r.Both = n
Echo r.got
On Error Resume Next
r.got = Empty
Set r.Value = n
Echo "set of a let-only property", Err.Number, IsEmpty(r.got)
' An element of a property is stored through its Property Let, which takes the index; a number has no element
Class Rack
    Private m_set
    Public Count
    Public Property Get Slots() : Slots = Array(1, 2) : End Property
    Public Property Let Slots(i, v) : m_set = i & "=" & v : End Property
    Public Property Get Fixed() : Fixed = Array(1, 2) : End Property
    Public Property Get LastSet() : LastSet = m_set : End Property
End Class
Set k = New Rack : Err.Clear
k.Slots(1) = 5
Echo "let with an index", Err.Number, k.LastSet, k.Slots(1)
k.Fixed(0) = 5
Echo "element of a get-only property", Err.Number, k.Fixed(0)
Err.Clear
k.Count = 3
k.Count(0) = 5
Echo "element of a number", Err.Number, k.Count
' A variable of the class that holds an object stores an element through that object's default member
Class Tally
    Private m_set
    Public Default Property Get Item(k) : Item = m_set : End Property
    Public Property Let Item(k, v) : m_set = k & "=" & v : End Property
End Class
Class Shelf
    Public Items
End Class
Set k = New Shelf : Err.Clear
Set k.Items = New Tally
k.Items("b") = 2
Echo "element of an object in a variable", Err.Number, k.Items("any")
Set k.Items = Nothing
k.Items("c") = 3
Echo "element of Nothing in a variable", Err.Number
