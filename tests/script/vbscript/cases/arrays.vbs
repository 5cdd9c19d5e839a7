' Arrays: fixed and dynamic, several dimensions, ReDim Preserve, Erase, For Each, copies
Dim fixed(2), grid(1, 2)
fixed(0) = "a" : grid(1, 2) = "corner"
Echo UBound(fixed), UBound(grid), UBound(grid, 2), LBound(grid, 2), grid(1, 2), IsEmpty(grid(0, 0))
ReDim dynamic(1)
dynamic(0) = 1 : dynamic(1) = 2
ReDim Preserve dynamic(3)
dynamic(3) = 4
Echo Join(dynamic, ","), UBound(dynamic)
ReDim dynamic(1)
Echo IsEmpty(dynamic(0))
copy = fixed : copy(0) = "changed"
Echo fixed(0), copy(0)
a = Array(3, 1, 2)
For Each v In a : total = total + v : Next
Echo total, IsArray(a), IsArray(total)
Erase fixed
Echo IsEmpty(fixed(0)), UBound(fixed)
ReDim m(1, 1)
m(0, 1) = "x"
ReDim Preserve m(1, 3)
Echo m(0, 1), UBound(m, 2)
Function Sorted(list)
    Dim i, j, t
    For i = 0 To UBound(list) - 1
        For j = i + 1 To UBound(list)
            If list(j) < list(i) Then t = list(i) : list(i) = list(j) : list(j) = t
        Next
    Next
    Sorted = list
End Function
Echo Join(Sorted(Array(5, 3, 9, 1)), " ")
On Error Resume Next
x = fixed(3)
Echo Err.Number : Err.Clear
ReDim fixed(5)
Echo Err.Number : Err.Clear
ReDim Preserve m(2, 3)
Echo Err.Number : Err.Clear
Erase dynamic
x = UBound(dynamic)
Echo Err.Number
Err.Clear
Execute "Dim huge(3000000000)"
Echo Err.Number
