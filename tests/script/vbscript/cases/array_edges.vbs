' Arrays at their edges: bounds by dimension, ReDim Preserve of the last dimension only, Erase of fixed and
' dynamic arrays; and the Is functions and type names of every kind of value
Function E(code)
    On Error Resume Next
    Execute code
    E = Err.Number & " " & Err.Description
End Function
Dim m(2, 3)
Echo "ubound dim2", UBound(m, 2)
Echo "ubound dim1", UBound(m)
Echo "lbound dim2", LBound(m, 2)
Echo "ubound dim3", E("Dim m3(1,1): x = UBound(m3, 3)")
Echo "ubound dim0", E("Dim m4(1,1): x = UBound(m4, 0)")
Dim d()
Echo "ubound empty dyn", E("x = UBound(d)")
ReDim d(1, 2)
d(1, 2) = "x"
ReDim Preserve d(1, 4)
Echo "preserve last", d(1, 2)
Echo "preserve last ub", UBound(d, 2)
ReDim Preserve d(1, 1)
Echo "preserve shrink", UBound(d, 2)
ReDim e1(3)
e1(0) = 5
ReDim Preserve e1(5)
Echo "preserve 1d", e1(0)
ReDim e1(2)
Echo "redim clears", IsEmpty(e1(0))
Erase e1
Echo "erase dyn", E("x = UBound(e1)")
Dim f(2)
f(1) = 7
Erase f
Echo "erase fixed keeps", UBound(f)
Echo "erase fixed empties", IsEmpty(f(1))
Echo "isarray", IsArray(f)
Echo "isarray no", IsArray(5)
Echo "array lbound", LBound(Array())
Echo "array ubound", UBound(Array())
Echo "vartype array", VarType(Array())
Echo "typename array", TypeName(Array())
Echo "typename dim arr", TypeName(f)
a = Array(1, 2)
b = a
b(0) = 9
Echo "array copy", a(0)
Echo "multi assign", E("Dim g(1, 1): g(0, 0) = 1: g(1, 1) = 2: x = g(1, 1) + g(0, 0)")
Echo "wrong dims", E("Dim h(1, 1): x = h(1)")
Echo "subscript on non", E("x = 5: y = x(0)")
Echo "isempty", IsEmpty(Empty)
Echo "isempty uninit", IsEmpty(zzUninit)
Echo "isempty null", IsEmpty(Null)
Echo "isempty str", IsEmpty("")
Echo "isnull", IsNull(Null)
Echo "isnull empty", IsNull(Empty)
Echo "isobject nothing", IsObject(Nothing)
Echo "isobject 5", IsObject(5)
Echo "isnumeric str", IsNumeric("12")
Echo "isnumeric blank str", IsNumeric(" 12 ")
Echo "isnumeric empty str", IsNumeric("")
Echo "isnumeric empty", IsNumeric(Empty)
Echo "isnumeric null", IsNumeric(Null)
Echo "isnumeric hex", IsNumeric("&h10")
Echo "isnumeric bool", IsNumeric(True)
Echo "isnumeric date", IsNumeric(#1/1/2000#)
Echo "isnumeric e", IsNumeric("1e5")
Echo "isnumeric word", IsNumeric("abc")
Echo "isnumeric dot", IsNumeric(".")
Echo "isnumeric neg", IsNumeric("-1.5")
Echo "isdate", IsDate("1/1/2000")
Echo "isdate no", IsDate("hello")
Echo "isdate num", IsDate(5)
Echo "vartype empty", VarType(Empty)
Echo "vartype null", VarType(Null)
Echo "vartype str", VarType("a")
Echo "vartype nothing", VarType(Nothing)
Echo "typename nothing", TypeName(Nothing)
Echo "typename empty", TypeName(Empty)
Echo "typename null", TypeName(Null)
Echo "typename byte", TypeName(CByte(1))
' Preserve may change the last dimension only, and not the count of dimensions
On Error Resume Next
ReDim Preserve d(2, 1) : Echo "preserve first", Err.Number : Err.Clear
ReDim Preserve d(1) : Echo "preserve dims", Err.Number : Err.Clear
x = UBound(Empty) : Echo "ubound empty", Err.Number : Err.Clear
On Error GoTo 0
' Execute runs in the scope that calls it, ExecuteGlobal in the global one; Eval gives a value
Function ScopeLocal()
    Execute "qq = 5"
    ScopeLocal = qq
End Function
Echo "execute local", ScopeLocal(), IsEmpty(qq)
Function ScopeGlobal()
    ExecuteGlobal "qg = 6"
    ScopeGlobal = qg
End Function
Echo "executeglobal", ScopeGlobal(), qg
Echo "eval", Eval("1 + 2"), TypeName(Eval("1 = 1"))
Function Square(n) : Square = n * n : End Function
Set g = GetRef("Square")
Echo "getref", g(4), TypeName(g)
Echo "getref missing", E("Set g2 = GetRef(""NoSuchProcedure"")")
' ReDim inside a procedure resizes the script's variable of that name, declared before or after the
' procedure; with no such variable it makes a local one
Sub ShrinkLater() : ReDim later(0) : End Sub
ReDim later(3)
ShrinkLater
Echo "redim global later", UBound(later)
Dim items()
ReDim items(0)
Sub AddItem(v)
    ReDim Preserve items(UBound(items) + 1)
    items(UBound(items)) = v
End Sub
AddItem "a" : AddItem "b"
Echo "redim preserve global", UBound(items), items(2)
Sub OwnArray() : ReDim own(1) : Echo "local", UBound(own) : End Sub
OwnArray
Echo "no global", IsEmpty(own)
Class Holder
    Private m_list
    Sub Init() : ReDim m_list(2) : End Sub
    Function Size() : Size = UBound(m_list) : End Function
End Class
Set h = New Holder : h.Init : Echo "field", h.Size
