' Dates are days since 30 December 1899 and print in the US English form
d = #12/29/2026 14:05:09#
Echo d, Year(d), Month(d), Day(d), Hour(d), Minute(d), Second(d), Weekday(d), WeekdayName(Weekday(d))
Echo DateSerial(2026, 13, 1), DateSerial(2026, 3, 0), DateSerial(99, 1, 1), TimeSerial(25, 0, 0), TimeSerial(1, -1, 0)
Echo DateAdd("m", 1, #1/31/2026#), DateAdd("d", -1, #3/1/2024#), DateAdd("h", 25, d), DateAdd("yyyy", 1, #2/29/2024#)
Echo DateDiff("d", #1/1/2026#, #12/31/2026#), DateDiff("m", #1/31/2026#, #2/1/2026#), DateDiff("yyyy", #12/31/2025#, #1/1/2026#), DateDiff("s", #1/1/2026#, #1/1/2026 0:01:00#)
Echo DatePart("q", d), DatePart("y", d), DatePart("ww", #1/1/2026#), MonthName(2), MonthName(2, True), WeekdayName(1, True)
Echo CDate("2026-03-04"), CDate("March 4, 2026"), CDate("4 Mar 2026 5:06 PM"), TimeValue("17:30"), DateValue("1/2/2003 10:00")
Echo FormatDateTime(d, vbLongDate), FormatDateTime(d, vbShortDate), FormatDateTime(d, vbLongTime), FormatDateTime(d, vbShortTime)
Echo CDbl(#1/1/1900#), #1/1/1900# - 1, CDate(0), CDate(0.5), CDate(-1.5), IsDate("2/30/2026"), IsDate("2/28/2026"), IsDate(5)
Echo TypeName(Now), Now > #1/1/2020#, TypeName(Timer), Date = Int(Now)
Echo Year(CDate("March 4")) = Year(Date), Month(CDate("4 March")), Day(CDate("March 4"))
