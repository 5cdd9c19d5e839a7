' The error that each misuse raises
Class C : Public scalar : End Class
Class WithList
    Public Default Property Get Items : Items = Array("a", "b") : End Property
End Class
Sub Proc : End Sub
Dim fixedArr(2), o
Set o = New C : o.scalar = 1
On Error Resume Next
Sub Check(label) : Echo label, Err.Number : Err.Clear : End Sub
r = Join(New C) : Check "Join(New C)"
r = Join(Array(1, Null)) : Check "Join(Array(1, Null))"
Echo Join(New WithList, "+") : Check "Join of a default list"
r = Weekday(Null, "a") : Check "Weekday(Null, ""a"")"
r = MonthName("a", Null) : Check "MonthName(""a"", Null)"
x = Randomize(0) : Check "x = Randomize(0)"
Randomize 0 : Check "Randomize 0"
ReDim fixedArr("abc") : Check "ReDim fixedArr(""abc"")"
ReDim Preserve fixedArr("abc") : Check "ReDim Preserve fixedArr(""abc"")"
r = o.scalar(0) : Check "o.scalar(0)"
r = GetRef(123) : Check "GetRef(123)"
r = GetRef(Null) : Check "GetRef(Null)"
r = GetRef("Missing") : Check "GetRef(""Missing"")"
Set r = GetRef("Proc") : Check "GetRef(""Proc"")"
Set r = New Undeclared : Check "New Undeclared"
Echo "abc" = -5, "abc" <> -5, "-5" = -5 : Check "string against -5"
r = ("abc" = 5) : Check "string against 5"
