' The MsgBox constants of help, foreground, right alignment and right-to-left reading
Echo vbMsgBoxHelpButton, vbMsgBoxSetForeground, vbMsgBoxRight, vbMsgBoxRtlReading
Echo TypeName(vbMsgBoxHelpButton), TypeName(vbMsgBoxRtlReading), vbOKCancel Or vbMsgBoxRight
