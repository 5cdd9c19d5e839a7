' Formatting of numbers
Echo FormatNumber(1234567.891), FormatNumber(-1234.5, 1), FormatNumber(0.25, 2, False), FormatNumber(-3, 2, , True), FormatNumber(1234.5, 2, , , False)
Echo FormatCurrency(1234.5), FormatCurrency(-2), FormatPercent(0.1234), FormatPercent(1, 0)
Echo Hex(255), Hex(-1), Hex(CLng(-1)), Oct(8), Hex(65536), Abs(-3), Sgn(-0.1), Sqr(16), Int(Log(Exp(2)) + 0.5)
' The number is rounded as it reads, half away from zero, unlike Round
Echo FormatNumber(2.5, 0), FormatNumber(-2.5, 0), FormatNumber(3.5, 0), FormatNumber(0.125, 2), FormatNumber(1.005, 2)
Echo FormatNumber(999.995), FormatNumber(123456789.5, 0), FormatNumber(0.5, 2, 0), FormatNumber(-0.5, 0, 0, -1)
Echo FormatCurrency(2.5, 0), FormatPercent(0.125, 0), FormatNumber(0.00000123, 8), FormatNumber(-0.001), Round(2.5)
