' Null goes through operators, except where the other side decides
Dim n : n = Null
Echo IsNull(n + 1), IsNull(n & Null), "a" & n & "b", IsNull(n = n), IsNull(n < 1)
Echo n And False, IsNull(n And True), n Or True, IsNull(n Or False), IsNull(Not n), False Imp n, IsNull(True Imp n)
Echo IsNull(Len(n)), IsNull(Left(n, 1)), IsNull(UCase(n)), IsNull(Right(n, 1)), IsNull(Trim(n))
If n Then Echo "not here" Else Echo "Null counts as False"
On Error Resume Next
x = CStr(n)
Echo Err.Number, Err.Description
