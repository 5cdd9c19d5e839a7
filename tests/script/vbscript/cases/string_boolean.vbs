' A string meets a Boolean literal as it meets the Boolean's text, exactly: never a type mismatch
Echo "" = True, "true" = True, "True" = True, "1" = True, "-1" = True, "True " = True
Echo "False" = False, "false" = False, "0" = False, "#FALSE#" = False, "" = False
Echo True = "True", False = "False", "True" <> True, "" <> True, "true" <> True
Echo "Tru" < True, "Truf" > True, "a" > True, "A" < True, "False" <= False, "True" >= True
' A string that comes from a request, a field or a variable is compared the same way
Function Flag(value) : Flag = value : End Function
For Each value In Array("", "true", "True", "1", "-1", "on")
    If Flag(value) = True Then Echo "[" & value & "] is True" Else Echo "[" & value & "] is not True"
Next
s = "#FALSE#" : Echo s = False, s <> False
Select Case "True"
Case False : Echo "False case"
Case True : Echo "True case"
End Select
' A Boolean variable against a string variable: the string is the greater
b = True : s = "True"
Echo b = s, s > b, b < s
