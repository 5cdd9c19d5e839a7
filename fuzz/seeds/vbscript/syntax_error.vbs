' A syntax error anywhere stops the whole text before any of it runs
Echo "must not show"
If x Then
    y = (1 +
End If
