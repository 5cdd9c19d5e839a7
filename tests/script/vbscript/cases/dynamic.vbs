' Eval, Execute, ExecuteGlobal and GetRef
x = 5
Echo Eval("x * 2"), Eval("x = 5")
Execute "y = x + 1"
Echo y
ExecuteGlobal "Function Triple(n) : Triple = n * 3 : End Function"
Echo Triple(4)
Sub Scoped()
    Dim local : local = 7
    Execute "local = local + 1"
    Echo "local", local, Eval("local * 2")
End Sub
Scoped
Set f = GetRef("Triple")
Echo f(5)
On Error Resume Next
Execute "If Then"
Echo Err.Number, Err.Description
Err.Clear
Echo Eval("1 +")
Echo Err.Number
Err.Clear
Execute "x = "
Echo "cut short", Err.Number, Err.Description, Err.Source
Err.Clear
Execute "If Then"
Echo "compiled", Err.Source
Err.Clear
Execute 42
Echo "a number", Err.Number
Err.Clear
Execute Empty
Echo "empty", Err.Number
Err.Clear
ExecuteGlobal Empty
Echo "global empty", Err.Number
Err.Clear
Echo "eval null", IsNull(Eval(Null)), Err.Number
ExecuteGlobal "Option Explicit : Dim declaredHere : declaredHere = 1"
ExecuteGlobal "notDeclared = 2"
Echo "explicit stays in its text", Err.Number, notDeclared
Err.Clear
ExecuteGlobal "Option Explicit : alsoNot = 3"
Echo "explicit in its text", Err.Number
Err.Clear
On Error GoTo 0
Sub Resized()
    a = 1
    Execute "ReDim a(2)"
    a(2) = "third"
    Echo "redim seen", UBound(a), a(2)
    Execute "ReDim Preserve a(3)"
    Echo "preserved", UBound(a), a(2)
End Sub
Resized
Echo "not global", IsEmpty(a)
