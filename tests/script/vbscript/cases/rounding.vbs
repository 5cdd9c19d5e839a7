' Rounding is to the nearest even number on a tie
Echo CInt(0.5), CInt(1.5), CInt(2.5), CInt(-2.5), CInt(-3.5), CLng(2.5000001)
Echo Round(2.5), Round(3.5), Round(-0.5), Round(1.25, 1), Round(1.35, 1), Round(1234.5678, 2)
Echo Int(-1.5), Fix(-1.5), Int(1.9), Fix(1.9), TypeName(Int(1.5)), TypeName(Fix(CSng(1.5)))
Echo CByte(254.5), CByte(255.5) = 0
