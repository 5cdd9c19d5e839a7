' Built-in functions at the edges of their arguments
On Error Resume Next
Sub Check(label) : Echo label, Err.Number : Err.Clear : End Sub
Echo CBool("#TRUE#"), CBool("#false#"), CByte(True), CByte(False), TypeName(CByte(True))
Echo IsDate(Nothing), IsDate(New RegExp), IsDate("1/2/2000"), IsDate("x")
Echo InStrRev("", "", 3), InStrRev("abc", "", 5), InStrRev("abc", "", 2), InStrRev("abc", "")
Echo Rnd(0), Rnd(0) = Rnd(0)
Set re = New RegExp : re.Pattern = "b"
Echo re.Replace("abc", True), re.Replace("abc", False), re.Replace("abc", 7)
' Comparison modes beyond binary and text
r = InStr(1, "abc", "b", 2) : Check "InStr mode 2"
r = InStrRev("abc", "b", -1, 2) : Check "InStrRev mode 2"
r = Split("a,b", ",", -1, 2) : Check "Split mode 2"
r = Replace("abc", "b", "x", 1, -1, 2) : Check "Replace mode 2"
Echo InStr(1, "aBc", "b", 1), Replace("aBc", "b", "x", 1, -1, 1), UBound(Split("aXbxc", "x", -1, 1))
' Null where it is refused, and where it passes
r = Sgn(Null) : Check "Sgn"
r = InStrRev(Null, "a") : Check "InStrRev"
r = Replace(Null, "a", "b") : Check "Replace"
r = Join(Null) : Check "Join"
Echo "InStr", InStr(Null, "a"), "DateAdd", DateAdd("d", 1, Null) : Check "passed"
' Dates end with the year 9999
r = DateSerial(10000, 1, 1) : Check "DateSerial 10000"
Echo DateSerial(9999, 12, 31) : Check "DateSerial 9999"
Dim fixed(3)
ReDim fixed(5) : Check "ReDim fixed"
ReDim Preserve fixed(5) : Check "ReDim Preserve fixed"
CInt 5 : Check "CInt as a statement"
CStr("a") : Check "CStr as a statement"
' Result types
Echo TypeName(&h10&), &hFFFF&, TypeName(&hFFFF), &hFFFF
Echo TypeName(Round(True)), Round(True), TypeName(Round(CByte(3))), TypeName(Round(2.5)), Round(2.5)
Echo TypeName(Abs(CByte(1))), TypeName(Abs(-3)), TypeName(Abs(CLng(-3))), TypeName(Abs(-1.5))
