' Byte functions see a string as its UTF-16 units, low byte first
s = "AB" & ChrW(&H20AC)
Echo LenB(s), LeftB(s, 2), RightB(s, 2) = ChrW(&H20AC), MidB(s, 3, 2), MidB(s, 3), LenB(MidB(s, 9)), LeftB(s, 99) = s
' A cut between the bytes of a unit joins them anew; an odd last byte is no character, but is kept, and
' strings join byte by byte
Echo LenB(LeftB(s, 3)), Len(LeftB(s, 3)), AscW(MidB(s, 2, 2)), AscB(RightB(s, 1)), AscB(ChrB(200)), LenB(ChrB(65))
Echo AscW(ChrB(65) & ChrB(66)), ChrB(65) & ChrB(0) & ChrB(66) & ChrB(0) = "AB", LenB(ChrB(65) & "x"), LenB(LeftB(s, 3) & LeftB(s, 3))
b = ""
For i = 1 To 5 : b = b & ChrB(64 + i) : Next
Echo LenB(b), Len(b), AscB(RightB(b, 1)), MidB(b, 1, 4) = ChrW(&H4241) & ChrW(&H4443), InStrB(b, ChrB(67)), InStrB(b, ChrB(69))
Echo InStrB(s, "B"), InStrB(s, ChrW(&H20AC)), InStrB(4, s, "B"), InStrB(s, ""), InStrB(9, s, ""), InStrB(ChrW(&H4100) & ChrW(0), "A")
Echo IsNull(LeftB(Null, 1)), IsNull(MidB(Null, 1)), IsNull(InStrB(s, Null)), InStrB(1, "ab", "B", vbTextCompare)
On Error Resume Next
For Each e In Array("ChrB(256)", "ChrB(-1)", "MidB(s, 0)", "LeftB(s, -1)", "RightB(s, Null)", "InStrB(0, s, ""A"")", "InStrB(Null, s, ""A"")")
    x = Eval(e)
    r = r & " " & Err.Number
    Err.Clear
Next
Echo Mid(r, 2)
