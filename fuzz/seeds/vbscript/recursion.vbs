' Recursion without end stops with error 28, which On Error can catch
Function Deep(n) : Deep = Deep(n + 1) : End Function
On Error Resume Next
x = Deep(1)
Echo Err.Number, Err.Description
On Error GoTo 0
Echo "still running"
x = Deep(1)
