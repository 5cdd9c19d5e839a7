' Under Option Explicit a class that does not exist is an undeclared name
Option Explicit
Dim o
On Error Resume Next
Set o = New Undeclared
Echo Err.Number, Err.Description
