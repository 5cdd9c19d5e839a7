' ByRef and ByVal, and what parentheses do to an argument
Sub Bump(n) : n = n + 1 : End Sub
Sub BumpByVal(ByVal n) : n = n + 1 : End Sub
a = 1
Bump a : Echo a
Bump (a) : Echo a
Call Bump(a) : Echo a
BumpByVal a : Echo a
Function Add(x, y) : Add = x + y : End Function
Echo Add(2, 3)
r = Add(Add(1, 2), 3) : Echo r
Sub Swap(x, y) : Dim t : t = x : x = y : y = t : End Sub
p = "p" : q = "q" : Swap p, q : Echo p, q
Dim arr(2) : arr(1) = 5
Sub Fill(list) : list(0) = "filled" : End Sub
Fill arr : Echo arr(0)
Function Fact(n)
    If n <= 1 Then Fact = 1 Else Fact = n * Fact(n - 1)
End Function
Echo Fact(10)
Function NoResult() : End Function
Echo IsEmpty(NoResult())
x = 3 : Twice x : Echo "host wrote back", x
Status = 7 : Echo "global member", Status, Host.Status
On Error Resume Next
Add 1
Echo Err.Number, Err.Description
On Error GoTo 0
Sub UsesItsOwn() : implicitLocal = 5 : End Sub
UsesItsOwn
Echo "implicit local stays inside", IsEmpty(implicitLocal)
Sub SwapItems(x, y) : Dim t : t = x : x = y : y = t : End Sub
list = Array("b", "a") : SwapItems list(0), list(1)
Echo "elements by reference", Join(list, ""), "by value", Join(Array(1), "")
SwapItems (list(0)), list(1)
Echo "parenthesised element stays", Join(list, "")
