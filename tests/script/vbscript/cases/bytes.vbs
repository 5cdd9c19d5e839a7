' Byte functions see a string as its UTF-16 units, low byte first
s = "AB" & ChrW(&H20AC)
Echo LenB(s), LeftB(s, 2), RightB(s, 2) = ChrW(&H20AC), MidB(s, 3, 2), MidB(s, 3), LenB(MidB(s, 9)), LeftB(s, 99) = s
' An odd number of bytes leaves a zero high byte; a cut between the bytes of a unit joins them anew
Echo LeftB(s, 3) = "AB", AscW(MidB(s, 2, 2)), AscW(RightB(s, 1)), AscB(ChrB(200)), ChrB(65) = "A"
Echo InStrB(s, "B"), InStrB(s, ChrW(&H20AC)), InStrB(4, s, "B"), InStrB(s, ""), InStrB(9, s, ""), InStrB(ChrW(&H4100) & ChrW(0), "A")
Echo IsNull(LeftB(Null, 1)), IsNull(MidB(Null, 1)), IsNull(InStrB(s, Null)), InStrB(1, "ab", "B", vbTextCompare)
On Error Resume Next
For Each e In Array("ChrB(256)", "ChrB(-1)", "MidB(s, 0)", "LeftB(s, -1)", "RightB(s, Null)", "InStrB(0, s, ""A"")", "InStrB(Null, s, ""A"")")
    x = Eval(e)
    r = r & " " & Err.Number
    Err.Clear
Next
Echo Mid(r, 2)
