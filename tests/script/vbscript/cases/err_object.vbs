' The Err object: what Raise keeps, sources, texts of result codes
On Error Resume Next
Err.Raise 31000, "Mine", "Text", "help.chm", 42
Echo Err.Number, Err.Source, Err.Description, Err.HelpFile, Err.HelpContext
Err.Clear
Echo "[" & Err.HelpFile & "]", Err.HelpContext
x = 1 / 0
Echo Err.Number, Err.Source, Err.Description
Err.Clear
Err.Raise 5
Echo Err.Number, Err.Source, Err.Description
Err.Clear
Err.Raise &H8007000E
Echo Err.Number, Err.Description
Err.Clear
Err.Raise &H80070057
Echo Err.Number, Err.Description
Err.Clear
Err.Raise &H80004005
Echo Err.Number, Err.Description
Err.Clear
' A code of the language's own facility counts by its low 16 bits, whatever its sign
Err.Raise &H800A01A8
Echo Err.Number, Err.Description
Err.Clear
Err.Raise &HA000D
Echo Err.Number, Err.Description
Err.Clear
Err.Raise 0
Echo "zero", Err.Number
Err.Clear
Err.Raise 65535
Echo Err.Number, Err.Description
Err.Clear
Err.Raise
Echo "no argument", Err.Number, Err.Description
Err.Clear
' What Raise leaves out keeps what Err holds until it is cleared
Err.Raise 31001, "First", "The first text"
Err.Raise 31002
Echo Err.Number, Err.Source, Err.Description
Err.Clear
Err.Raise 31003
Echo Err.Number, Err.Source, Err.Description
' Exit Sub, Exit Function and Exit Property clear Err; the end of a procedure does not
Err.Clear
Sub ExitsSub() : On Error Resume Next : Err.Raise 31004 : Exit Sub : End Sub
ExitsSub
Echo "exit sub", Err.Number
Function ExitsFunction() : On Error Resume Next : ExitsFunction = 1 : Err.Raise 31005 : Exit Function : End Function
x = ExitsFunction()
Echo "exit function", Err.Number, x
Class Exits
    Public Property Get Value()
        On Error Resume Next
        Value = 2 : Err.Raise 31006 : Exit Property
    End Property
End Class
Set o = New Exits
x = o.Value
Echo "exit property", Err.Number, x
Sub EndsSub() : On Error Resume Next : Err.Raise 31007 : End Sub
EndsSub
Echo "end sub", Err.Number
Err.Clear
Sub ExitsWithoutError() : Exit Sub : End Sub
Sub RaisesThenCalls()
    On Error Resume Next
    Err.Raise 31008
    ExitsWithoutError
    Echo "after a callee's exit", Err.Number
End Sub
RaisesThenCalls
