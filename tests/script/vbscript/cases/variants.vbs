' Subtypes and the promotion of arithmetic results
Echo TypeName(1), TypeName(40000), TypeName(1.5), TypeName("a"), TypeName(Empty), TypeName(Null)
Echo TypeName(True), TypeName(CByte(1)), TypeName(CCur(1)), TypeName(#1/2/2003#), TypeName(Nothing)
Echo TypeName(32767 + 1), TypeName(2147483647 + 1), TypeName(CByte(200) + CByte(100))
Echo TypeName(True + True), True + True, TypeName(CSng(1) + 1), TypeName(CSng(1) + 100000)
Echo TypeName(Empty + Empty), TypeName(Empty + CByte(1)), TypeName("1" + 1), "1" + 1, "1" + "1"
Echo TypeName(7 \ 2), 7 \ 2, -7 \ 2, 7 Mod -3, -7 Mod 3, TypeName(10 / 2), 2 ^ 10, -2 ^ 2
Echo TypeName(CCur(1.5) * 2), CCur(1.5) * 2, CCur(0.1) + CCur(0.2), 0.1 + 0.2
Echo TypeName(#1/1/2000# + 1), #1/1/2000# + 1, TypeName(#1/2/2000# - #1/1/2000#)
Echo VarType(1), VarType("s"), VarType(Array()), VarType(Null), VarType(1.5)
Echo 1E+20, 1 / 3, 123456789012345678, CSng(1) / 3, -0.5, 1E-5, 100000 * 100000
Echo &HFF, &H7FFF, &HFFFF, &H10000, &O17, TypeName(&HFFFF&), &HFFFF&
Echo CStr(True), CStr(-1.5), CBool("true"), CBool(0), CBool(-3), CInt("  12  "), CDbl("1,234.5")
' Currency reaches the ends of its range, and a text of digits rounds as it reads
Echo CCur("922337203685477.5807"), CCur(" -922,337,203,685,477.5808 "), CCur(922337203685477), CCur(-922337203685477)
Echo CCur("1.23456"), CCur("0.00015"), CCur("0.00025"), CCur("0.000250001"), CCur("-1.99999"), CCur(".5")
On Error Resume Next
x = CCur("922337203685477.5808")
Echo Err.Number
Err.Clear
x = CCur(1E+15)
Echo Err.Number
Err.Clear
x = 32767 : x = CInt(x) + CInt(1)
Echo "no overflow here:", x, TypeName(x)
x = CInt(40000)
Echo Err.Number, Err.Description
Err.Clear
x = CLng(3000000000)
Echo Err.Number
Err.Clear
x = 1 / 0
Echo Err.Number, Err.Description
Err.Clear
x = 0 / 0
Echo Err.Number
Err.Clear
x = 5 Mod 0
Echo Err.Number
Err.Clear
x = "abc" + 1
Echo Err.Number, Err.Description
