' String functions count UTF-16 units
s = "Hello, World"
Echo Len(s), Left(s, 5), Right(s, 5), Mid(s, 8), Mid(s, 8, 3), Mid(s, 50) = ""
Echo InStr(s, "o"), InStr(6, s, "o"), InStr(s, "z"), InStr(1, s, "WORLD", 1), InStrRev(s, "o"), InStrRev(s, "o", 5)
Echo Replace(s, "o", "0"), Replace(s, "O", "_", 1, -1, vbTextCompare), Replace(s, "l", "L", 5), Replace("aaa", "a", "b", 1, 2)
Echo UCase(s), LCase(s), "[" & Trim("  x  ") & "]", "[" & LTrim("  x ") & "]", "[" & RTrim(" x  ") & "]"
Echo Join(Split("a,b,,c", ","), "|"), UBound(Split("")), UBound(Split("a b c")), Join(Split("a-b-c", "-", 2), "|")
Echo Space(3) & "|", String(3, "ab"), String(2, 65), StrReverse("abc"), Asc("A"), Chr(97), AscW(ChrW(8364)), Chr(128) = ChrW(8364)
Echo Len("서울"), Len(ChrW(&HD83D) & ChrW(&HDE00)), UCase("straße"), LCase("ÀÉ")
Echo Escape("a b+c/ü€"), Unescape("%41%u20AC%zz")
Echo Join(Filter(Array("apple", "banana", "cherry"), "an"), ","), Join(Filter(Array("apple", "banana"), "an", False), ",")
Echo "a" & 1 & True & Null & 2.5, Len(123), Len(Empty), LenB("ab")
On Error Resume Next
x = Left(s, -1)
Echo Err.Number
Err.Clear
x = Mid(s, 0)
Echo Err.Number
