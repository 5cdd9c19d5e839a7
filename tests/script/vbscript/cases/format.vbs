' Formatting of numbers
Echo FormatNumber(1234567.891), FormatNumber(-1234.5, 1), FormatNumber(0.25, 2, False), FormatNumber(-3, 2, , True), FormatNumber(1234.5, 2, , , False)
Echo FormatCurrency(1234.5), FormatCurrency(-2), FormatPercent(0.1234), FormatPercent(1, 0)
Echo Hex(255), Hex(-1), Hex(CLng(-1)), Oct(8), Hex(65536), Abs(-3), Sgn(-0.1), Sqr(16), Int(Log(Exp(2)) + 0.5)
