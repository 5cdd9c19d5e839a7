' smscall.vbs: sends one SMS for the "SMS Korea" notifications of Quorvane Network Monitor.
'
' The station runs it with vbsrun once for each phone number, with eight arguments:
'   Arguments(0)  a sequence number
'   Arguments(1)  the user id of the SMS service account   (Notification Settings, SMS Korea, "ID")
'   Arguments(2)  the sender's name                        ("Sender")
'   Arguments(3)  the recipient's phone number
'   Arguments(4)  the message, with its variables replaced
'   Arguments(5), Arguments(6), Arguments(7)  the three parts of the sender's number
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
'   http.Send "id=" & Escape(Arguments(1)) & "&from=" & Escape(Arguments(5) & Arguments(6) & Arguments(7)) & _
'             "&to=" & Escape(Arguments(3)) & "&text=" & Escape(Arguments(4))
'   If http.Status = 200 Then
'       Results.Status = 1
'       Results.Message = "Sent as message " & http.ResponseText
'   Else
'       Results.Status = -1
'       Results.Message = "The service answered " & http.Status
'   End If

Results.Status = 0
Results.Message = "No SMS service configured"
