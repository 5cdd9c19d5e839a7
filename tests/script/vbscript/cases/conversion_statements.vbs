' A conversion called as a statement converts its argument first: that error comes before the refusal
On Error Resume Next
Call CBool("x") : Echo "cbool", Err.Number : Err.Clear
Call CByte(300) : Echo "cbyte", Err.Number : Err.Clear
Call CCur("x") : Echo "ccur", Err.Number : Err.Clear
Call CDate("x") : Echo "cdate", Err.Number : Err.Clear
Call CDbl("x") : Echo "cdbl", Err.Number : Err.Clear
CDbl "1e999" : Echo "cdbl beyond", Err.Number : Err.Clear
Call CInt("") : Echo "cint", Err.Number : Err.Clear
CLng 3e10 : Echo "clng", Err.Number : Err.Clear
Call CSng(Null) : Echo "csng", Err.Number : Err.Clear
CStr(Null) : Echo "cstr", Err.Number : Err.Clear
' One that converts is refused
Call CInt(1) : Echo "cint of a number", Err.Number : Err.Clear
CStr "a" : Echo "cstr of a text", Err.Number : Err.Clear
Call CDate("2026-01-02") : Echo "cdate of a date", Err.Number : Err.Clear
On Error GoTo 0
Call CInt("a")
