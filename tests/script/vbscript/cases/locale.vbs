' SetLocale gives the locale before; numbers and dates are written and read in the locale chosen, and
' literals in the text stay US English
Dim d : d = #3/15/2026 14:05:09#
Echo GetLocale(), SetLocale(1031), GetLocale()
Echo FormatNumber(1234567.891), CStr(1.5), 1.5 & "", CStr(CCur(2.25)), CStr(CSng(0.5)), 1.5E-07
Echo FormatNumber(-0.5, 1), FormatNumber(1234.5, 2, , , 0), FormatCurrency(-1234.567), FormatPercent(0.125)
Echo CDbl("1,5"), CDbl("1.234,5"), CCur("1.234,5678"), "1,5" = 1.5, IsNumeric("1,5")
Echo Day("15.03.2026"), Month("15.03.2026"), IsDate("15.03.2026"), DateValue("3.4.2026") = #4/3/2026#
Echo d, FormatDateTime(d, vbLongDate), FormatDateTime(d, vbShortDate), FormatDateTime(d, vbLongTime)
Echo MonthName(3), MonthName(3, True), WeekdayName(1), WeekdayName(1, True), CDate("15. März 2026") = DateValue(d)
Echo SetLocale("en-gb"), GetLocale(), d, FormatCurrency(-2), Day("04/03/2026")
Echo SetLocale("fr"), FormatNumber(1234.5) = "1" & ChrW(160) & "234,50", FormatDateTime(d, vbLongDate)
Echo SetLocale(1042), GetLocale(), d, FormatDateTime(d, vbLongDate), FormatCurrency(1234.5), CDate("26-03-15") = DateValue(d)
Echo SetLocale(0), GetLocale(), d, FormatNumber(1234567.891), CStr(1.5), FormatCurrency(-1)
On Error Resume Next
r = Day("15.03.2026") : Echo "Day(""15.03.2026"") under 1033", Err.Number : Err.Clear
r = SetLocale(1234) : Echo "SetLocale(1234)", Err.Number, GetLocale() : Err.Clear
r = SetLocale("xx-yy") : Echo "SetLocale(""xx-yy"")", Err.Number : Err.Clear
r = SetLocale("1031") : Echo "SetLocale(""1031"")", Err.Number, GetLocale()
