' The types that arithmetic, logic and literals give: Integer grows into Long and Long into Double,
' Byte stays Byte while it fits, Currency and Date keep their type, and a date less a date is a Double
Echo "vt int+int", VarType(32767 + 1)
Echo "vt int+int small", VarType(1 + 1)
Echo "tn int*int", TypeName(200 * 200)
Echo "byte+byte", TypeName(CByte(200) + CByte(100))
Echo "byte+byte small", TypeName(CByte(2) + CByte(3))
Echo "byte*int", TypeName(CByte(2) * 3)
Echo "long+long ovf", TypeName(2147483647 + 1)
Echo "cur+int", TypeName(CCur(1) + 1)
Echo "cur*dbl", TypeName(CCur(1) * 1.5)
Echo "date+1", TypeName(#1/1/2000# + 1)
Echo "date-date", TypeName(#1/2/2000# - #1/1/2000#)
Echo "date-1", TypeName(#1/2/2000# - 1)
Echo "int/int", TypeName(4 / 2)
Echo "int\int", TypeName(5 \ 2)
Echo "lng\int", TypeName(100000 \ 2)
Echo "int mod", TypeName(5 Mod 2)
Echo "dbl mod", TypeName(5.5 Mod 2)
Echo "int^int", TypeName(2 ^ 2)
Echo "bool+bool", TypeName(True + True)
Echo "bool+bool v", True + True
Echo "empty+empty", TypeName(Empty + Empty)
Echo "empty+str", TypeName(Empty + "1")
Echo "str+str", TypeName("1" + "2")
Echo "str+int", "1" + 2
Echo "str+int tn", TypeName("1" + 2)
Echo "null+1", IsNull(Null + 1)
Echo "sng+int", TypeName(CSng(1) + 1)
Echo "sng+lng", TypeName(CSng(1) + 100000)
Echo "-int min", TypeName(-(-32768))
Echo "abs int min", TypeName(Abs(-32768))
Echo "neg byte", TypeName(-CByte(1))
Echo "bool and int", TypeName(True And 1)
Echo "bool and bool", TypeName(True And False)
Echo "not byte", TypeName(Not CByte(1))
Echo "not byte v", Not CByte(1)
Echo "&h10&", TypeName(&h10&)
Echo "&hFFFF", &hFFFF
Echo "&hFFFF&", &hFFFF&
Echo "&o17", &o17
Echo "int 1e3", TypeName(1e3)
Echo "32768 lit", TypeName(32768)
Echo "2147483648 lit", TypeName(2147483648)
Echo "ccur of a string", TypeName(CCur("1.23456"))
Echo "ccur round", CCur("1.23456")
' Empty in a logical operator is a Long; Byte keeps its eight bits against Null; a literal with & is the
' smallest type that holds its value
Echo "empty logic", TypeName(Empty And 1), TypeName(Empty Or True), TypeName(CByte(1) Xor Empty), TypeName(Empty Eqv Empty), TypeName(Empty Imp 1)
Echo "empty logic v", Empty Or 5, Empty Eqv Empty, Empty Imp CByte(0)
Echo "not empty", TypeName(Not Empty), Not Empty
Echo "empty and null", TypeName(Empty And Null), TypeName(Empty Imp Null), Empty Imp Null, IsNull(Empty Or Null)
Echo "byte imp null", TypeName(CByte(0) Imp Null), CByte(0) Imp Null
Echo "null with byte", TypeName(Null Or CByte(255)), Null Or CByte(255), TypeName(Null Imp CByte(255)), IsNull(Null Imp CByte(254))
Echo "not text", TypeName(Not "#FALSE#"), Not "#FALSE#", Not "true", Not "1", TypeName(Not "1")
Echo "long literals", TypeName(&hFFFF&), TypeName(&h7FFF&), TypeName(&h8000&), TypeName(&o777&)
