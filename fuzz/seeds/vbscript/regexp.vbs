' RegExp: Test, Execute with FirstIndex counted in UTF-16 units, SubMatches, Replace, flags
Set re = New RegExp
re.Pattern = "(\w+)@(\w+)\.com"
Echo re.Test("mail bob@example.com now"), re.Test("none")
re.Global = True
Set ms = re.Execute("a@b.com, ab@cd.com")
Echo ms.Count, ms(0).Value, ms(0).FirstIndex, ms(1).FirstIndex, ms(1).Length, ms(1).SubMatches(0), ms.Item(1).SubMatches.Count
For Each m In ms : Echo "match", m : Next
Echo re.Replace("x@y.com and p@q.com", "$2 at $1 [$&] $$")
re.Pattern = "b"
Echo re.Replace(ChrW(&HD83D) & ChrW(&HDE00) & "ab", "B"), re.Execute(ChrW(&HD83D) & ChrW(&HDE00) & "ab")(0).FirstIndex
re.Pattern = "^a" : re.Multiline = True : re.IgnoreCase = True
Echo re.Replace("abc" & vbLf & "Abc", "-")
re.Pattern = "x*" : re.Multiline = False
Echo re.Replace("abc", "-")
Set re2 = CreateObject("VBScript.RegExp")
re2.Pattern = "a b"
Echo re2.Test("a b"), TypeName(re2)
re2.Pattern = "(" 
On Error Resume Next
Echo re2.Test("x")
Echo Err.Number, Err.Description
Err.Clear
Set o = CreateObject("No.Such.Thing")
Echo Err.Number, Err.Description
