' Precedence and the comparison of mixed subtypes
Echo -2 ^ 2, -(2 ^ 2), 2 ^ -1, -2 ^ 3, 2 * -3 ^ 2
x = 3 : Echo -x ^ 2, 10 - -x ^ 2
' A Single equals the Double of the same value
Echo CSng(0.1) = 0.1, CSng(1.5) = 1.5, CSng(0.1) = CDbl(0.1), CSng(0.1) < 0.2, CSng(3) > 2.5
' A string literal meets other values as a string, and a Boolean literal meets a string as its text
b = True : s = "True"
Echo b = "True", "True" = b, s = True, True = s, b = s, "-1" = b
s = "#FALSE#" : Echo s = False
' A non-numeric string against a number literal is a type mismatch
On Error Resume Next
s = "abc"
r = (s = 1) : Echo "mismatch", Err.Number : Err.Clear
If s > 2 Then Echo "then", Err.Number
Err.Clear
n = 5 : Echo "variables", s > n, s < n
s = "5" : Echo "numeric text", s = 5, 5 = s
