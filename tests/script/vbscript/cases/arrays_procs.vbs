' Arrays, procedures and objects in their less common forms
On Error Resume Next
Echo "before dim", IsArray(early), IsEmpty(early)
Dim early(2)
Echo "after dim", IsArray(early), UBound(early)
Dim open()
Echo "open", IsArray(open), TypeName(open)
n = UBound(open) : Echo "open bound", Err.Number : Err.Clear
ReDim open(1) : open(1) = "one" : Echo "redim open", UBound(open), open(1)
Sub Local()
    Echo "local before", IsArray(inner)
    Dim inner(1)
    Echo "local after", UBound(inner)
End Sub
Local
depth = 0
Function Again()
    depth = depth + 1
    If depth < 3 Then Again = "again " & Again() Else Again = "end"
End Function
Echo Again()
Function Pair() : Pair = Array("a", "b") : End Function
Echo "paren call", (Pair)(1), Pair()(0)
Class Holder
    Public Default Property Get Value() : Value = "default value" : End Property
End Class
Set h = New Holder
Echo "default", TypeName(h()), h(), TypeName(h)
For Each v In Array(1, 2, 3) : Next
Echo "after for each", IsEmpty(v)
For Each v In Array(1, 2, 3)
    If v = 2 Then Exit For
Next
Echo "after exit for", v
' A fixed array stays: assigning over it fails, its elements take values
Dim fixed(2)
fixed = Array(1) : Echo "assign over fixed", Err.Number, UBound(fixed) : Err.Clear
fixed(0) = "kept" : Echo fixed(0)
Dim dynamic() : dynamic = Array(1) : Echo "assign over dynamic", Err.Number, UBound(dynamic)
' Only the variable of the Dim holds it fixed: a copy, a function's result or a ByVal parameter is dynamic
copy = fixed : ReDim copy(4) : Echo "redim copy", Err.Number, UBound(copy), UBound(fixed) : Err.Clear
Function Made() : Dim inner(1) : inner(0) = "made" : Made = inner : End Function
got = Made() : got = Made() : Echo "result twice", Err.Number, got(0)
Sub Takes(ByVal arr) : arr = "other" : Echo "byval", arr : End Sub
Takes fixed : Echo "after byval", Err.Number, UBound(fixed)
