' Comparison: numbers with numbers, strings with strings, and a literal decides a mixed pair
Dim s, n, e
s = "10" : n = 9
Echo s > n, n < s, s = 10, 10 = s, n = "9", "abc" < "abd", "B" < "a", StrComp("a", "A"), StrComp("a", "A", 1)
Echo e = 0, e = "", IsEmpty(e), 1 = 1.0, True = -1, #1/1/2000# = 36526, CCur(1.5) = 1.5
Echo 2 < 10, "2" < "10", Null = Null
Dim o1, o2 : Set o1 = New RegExp : Set o2 = o1
Echo o1 Is o2, o1 Is New RegExp, Nothing Is Nothing
