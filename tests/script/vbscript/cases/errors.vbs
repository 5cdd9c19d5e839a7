' On Error and Err: numbers, texts, sources, and errors that pass out of a procedure
On Error Resume Next
Err.Raise 13
Echo Err.Number, Err.Description, Err.Source
Err.Raise vbObjectError + 1, "MySource", "My text"
Echo Err.Number, Err.Description, Err.Source
Err.Clear
Echo Err.Number, "[" & Err.Description & "]"
Err.Raise 32811 : Echo Err.Number, Err.Description : Err.Clear
' A number above the language's own 16 bits that stands for none of its errors keeps its number
Sub RaiseBig() : Err.Raise 70000, "Mine", "Big" : End Sub
RaiseBig : Echo Err.Number, Err.Description, Err.Source : Err.Clear
' A statement that names no procedure calls nothing, and says so
Misspelt : Echo "misspelt", Err.Number, Err.Description : Err.Clear
value = 1 : Call value() : Echo "value", Err.Number : Err.Clear
Sub Inner() : x = 1 / 0 : Echo "not reached" : End Sub
Inner
Echo "after inner", Err.Number
On Error GoTo 0
Echo Err.Number
Sub Guarded()
    On Error Resume Next
    Dim a(1)
    a(5) = 1
    Echo "guarded", Err.Number, Err.Description
End Sub
Guarded
' Raise without a text keeps the one Err holds: the procedure above left it there
Err.Raise 9999
Echo "not reached"
