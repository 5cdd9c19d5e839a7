' A statement whose first argument begins with a bracket: the bracket opens an expression, not the argument list
used = 2 : total = 8
Echo (used / total) * 100
Host.Echo (used / total) * 100
Echo ("a") & "b", (1) + (2)
Echo (2) ^ 2 - 1, (-3) Mod 2, (7) \ 2
Sub Show(a, b) : Echo "show", a, b : End Sub
Sub One(a) : Echo "one", a : End Sub
Show (2) * 8, 7
One(10 \ 2) + 1
One (1) & (2)
Function F() : F = Array(5, 6) : End Function
x = 1
call (((F))) ((x))
y = (F)(x)
Echo "indexed", y, (F)(0)
' The bracket alone still passes by value
Sub Bump(v) : v = v + 1 : End Sub
n = 1
Bump (n)
Bump (n) + 0
Echo "by value", n
Bump n
Echo "by reference", n
