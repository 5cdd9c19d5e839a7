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
