' The string functions at their edges: starts beyond the text, counts of nothing, Null, comparison modes
Function E(code)
    On Error Resume Next
    Execute code
    E = Err.Number & " " & Err.Description
End Function
Echo "mid beyond", "[" & Mid("abc", 5) & "]"
Echo "mid len0", "[" & Mid("abc", 2, 0) & "]"
Echo "mid long", Mid("abc", 2, 100)
Echo "mid start1", Mid("abc", 1)
Echo "mid null", IsNull(Mid(Null, 1))
Echo "mid null start", E("x = Mid(""abc"", Null)")
Echo "mid neg len", E("x = Mid(""abc"", 1, -1)")
Echo "left 0", "[" & Left("abc", 0) & "]"
Echo "left big", Left("abc", 10)
Echo "left null", IsNull(Left(Null, 1))
Echo "right big", Right("abc", 10)
Echo "right 2", Right("abc", 2)
Echo "right neg", E("x = Right(""a"", -1)")
Echo "instr start beyond", InStr(10, "abc", "a")
Echo "instr start beyond empty", InStr(10, "abc", "")
Echo "instr empty", InStr("abc", "")
Echo "instr empty s", InStr("", "a")
Echo "instr start 0", E("x = InStr(0, ""abc"", ""a"")")
Echo "instr null", IsNull(InStr(Null, "a"))
Echo "instr null2", IsNull(InStr("a", Null))
Echo "instr text", InStr(1, "ABC", "b", 1)
Echo "instr binary", InStr(1, "ABC", "b", 0)
Echo "instr vbTextCompare", InStr(1, "ABC", "b", vbTextCompare)
Echo "instrrev", InStrRev("abcabc", "b")
Echo "instrrev start", InStrRev("abcabc", "b", 4)
Echo "instrrev empty", InStrRev("abc", "")
Echo "instrrev beyond", InStrRev("abc", "c", 10)
Echo "replace", Replace("aaaa", "a", "b")
Echo "replace count", Replace("aaaa", "a", "b", 1, 2)
Echo "replace start", Replace("abcabc", "b", "X", 3)
Echo "replace start count", Replace("abcabc", "b", "X", 2, 1)
Echo "replace text", Replace("AbAb", "b", "x", 1, -1, 1)
Echo "replace empty find", Replace("abc", "", "x")
Echo "replace count0", Replace("abc", "a", "x", 1, 0)
Echo "replace start beyond", "[" & Replace("abc", "a", "x", 5) & "]"
Echo "replace start 0", E("x = Replace(""abc"", ""a"", ""x"", 0)")
Echo "split limit", Join(Split("a,b,c,d", ",", 2), "|")
Echo "split limit ub", UBound(Split("a,b,c", ",", 2))
Echo "split empty", UBound(Split(""))
Echo "split no delim", UBound(Split("a b  c"))
Echo "split text", Join(Split("aXbxc", "x", -1, 1), "|")
Echo "split empty delim", UBound(Split("abc", ""))
Echo "split limit 0", UBound(Split("a,b", ",", 0))
Echo "join default", Join(Array(1, 2, 3))
Echo "join empty", "[" & Join(Array(), ",") & "]"
Echo "strcomp", StrComp("a", "B")
Echo "strcomp text", StrComp("a", "B", 1)
Echo "strcomp eq", StrComp("a", "A", vbTextCompare)
Echo "strcomp null", IsNull(StrComp(Null, "a"))
Echo "strcomp less", StrComp("a", "b")
Echo "lcase null", IsNull(LCase(Null))
Echo "ucase null", IsNull(UCase(Null))
Echo "ucase num", UCase(12)
Echo "space", "[" & Space(3) & "]"
Echo "space0", "[" & Space(0) & "]"
Echo "string", String(3, "ab")
Echo "string code", String(2, 65)
Echo "string null", IsNull(String(2, Null))
Echo "string empty chr", E("x = String(2, """")")
Echo "strreverse", StrReverse("abc")
Echo "strreverse empty", "[" & StrReverse("") & "]"
Echo "strreverse null", E("x = StrReverse(Null)")
Echo "ltrim", "[" & LTrim("  a  ") & "]"
Echo "rtrim", "[" & RTrim("  a  ") & "]"
Echo "trim", "[" & Trim("  a  ") & "]"
Echo "trim tab", "[" & Trim(vbTab & "a") & "]"
Echo "trim null", IsNull(Trim(Null))
Echo "len null", IsNull(Len(Null))
Echo "len num", Len(123)
Echo "len int var", Len(CInt(5))
Echo "lenb", LenB("ab")
Echo "asc", Asc("Abc")
Echo "ascw", AscW("A")
Echo "chr", Chr(65)
Echo "chrw", ChrW(960) = ChrW(&H3C0)
Echo "filter", Join(Filter(Array("ab", "cd", "abc"), "ab"), ",")
Echo "filter excl", Join(Filter(Array("ab", "cd", "abc"), "ab", False), ",")
Echo "lcase", LCase("ABC")
Echo "mid bool", Mid(True, 2)
Echo "left num", Left(12345, 2)
