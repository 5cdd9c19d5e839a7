' A class's constants serve its own code, before the script's own of the same name, and cannot be assigned
Const Limit = 1
Class CLimits
    Const Limit = 100, Unit = "ms"
    Private Const Floor = -5
    Public Const Label = "limits"
    Function Clamp(x)
        If x > Limit Then Clamp = Limit Else Clamp = x
    End Function
    Function Describe() : Describe = Label & " " & Floor & ".." & Limit & " " & Unit : End Function
    Sub Change() : Limit = 7 : End Sub
End Class
Set o = New CLimits
Echo o.Clamp(250), o.Clamp(3), o.Describe(), Limit
On Error Resume Next
o.Change
Echo Err.Number, o.Clamp(250)
Err.Clear
' A constant shares its name with no field, procedure or other constant of the class
For Each text In Array("Dim A : Const A = 1", "Const A = 1 : Dim A", "Const A = 1 : Sub A : End Sub", "Const A = 1, A = 2", "Const A = B")
    ExecuteGlobal "Class CTwice : " & text & " : End Class"
    r = r & " " & Err.Number
    Err.Clear
Next
Echo Mid(r, 2)
