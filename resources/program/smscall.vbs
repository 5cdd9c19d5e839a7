' smscall.vbs: sends one SMS for the "SMS Korea" notifications of Quorvane Network Monitor.
'
' The station runs it in its script module once for each phone number, with eight words:
'   Arguments(1)  a sequence number
'   Arguments(2)  the user id of the SMS service account   (Notification Settings, SMS Korea, "ID")
'   Arguments(3)  the sender's name                        ("Sender")
'   Arguments(4)  the recipient's phone number
'   Arguments(5)  the message, with its variables replaced
'   Arguments(6), Arguments(7), Arguments(8)  the three parts of the sender's number
'
' It answers through Results:
'   Results.Status   1 or 79: the service accepted the message
'                    -1: sending failed (ten of these in a row pause SMS for ten seconds)
'                    67, 68 or 73: the account has no credit left; it is not tried again until monitoring
'                    starts anew
'                    anything else, 0 included: failure
'   Results.Message  a text for the notification log
'
' No SMS service is configured in the delivered script, so every message fails and says so. To use a service,
' replace the two lines at the end with a call to it, for example over HTTP:
'
'   Set http = CreateObject("MSXML2.ServerXMLHTTP")
'   http.Open "POST", "https://sms.example.com/send", False
'   http.SetRequestHeader "Content-Type", "application/x-www-form-urlencoded"
'   http.Send "id=" & Escape(Arguments(2)) & "&from=" & Escape(Arguments(6) & Arguments(7) & Arguments(8)) & _
'             "&to=" & Escape(Arguments(4)) & "&text=" & Escape(Arguments(5))
'   If http.Status = 200 Then
'       Results.Status = 1
'       Results.Message = "Sent as message " & http.ResponseText
'   Else
'       Results.Status = -1
'       Results.Message = "The service answered " & http.Status
'   End If

Results.Status = 0
Results.Message = "No SMS service configured"
