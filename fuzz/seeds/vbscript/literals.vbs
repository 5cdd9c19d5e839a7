' Literals, continuation lines, colons, comments and names in any case
x = 1 + _
    2 + _
    3 : Echo x ' a comment
REM another comment
Echo &H1F, &o17, #2026-01-02#, "say ""hi""", 1.5E3, .5, 007
DIM Mixed : mixed = "case" : Echo MIXED, LEN(mIxEd)
Echo vbCrLf = Chr(13) & Chr(10), Len(vbTab), vbTextCompare, vbObjectError
[my name] = 3 : Echo [my name]
Const Greeting = "hello", Answer = -42
Echo Greeting, Answer, TypeName(Answer)
On Error Resume Next
Execute "Answer = 1"
Echo Err.Number
