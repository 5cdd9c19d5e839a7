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
