#include "script/objects/ScriptRun.h"
#include "support/Nginx.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

struct TCase {
    const char* name;
    const char* script; ///< the first word is the script's own folder
    const char* output;
};

void ExpectOutputs(std::span<const TCase> cases) {
    for (const auto& [name, script, output] : cases) {
        const CScriptRun run(script);
        EXPECT_EQ(run.result.output, output) << name << '\n' << run.result.errorOutput;
        EXPECT_EQ(run.result.exitCode, 0) << name;
    }
}

TEST(Dictionary, KeepsItemsUnderTheirKeys) {
    const TCase cases[] = {
        {"order and count", R"(Set d = CreateObject("Scripting.Dictionary")
d.Add "b", 1 : d.Add "a", 2 : d("c") = 3
WScript.Echo d.Count, Join(d.Keys, ","), Join(d.Items, ",")
For Each k In d : WScript.Echo k & "=" & d(k) : Next)",
         "3 b,a,c 1,2,3\nb=1\na=2\nc=3\n"},
        {"numbers match by value", R"(Set d = CreateObject("Scripting.Dictionary")
d.Add 1, "one" : d.Add "1", "text"
WScript.Echo d(CByte(1)), d(1.0), d.Exists(CLng(1)), d.Count)",
         "one one True 2\n"},
        {"reading adds", R"(Set d = CreateObject("Scripting.Dictionary")
x = d("missing")
WScript.Echo d.Count, IsEmpty(x), d.Exists("missing"))",
         "1 True True\n"},
        {"text mode", R"(Set d = CreateObject("Scripting.Dictionary")
d.CompareMode = 1 : d.Add "Key", 1
WScript.Echo d.Exists("KEY"), d("key")
d.Key("KEY") = "other" : d.Remove "Other"
WScript.Echo d.Count)",
         "True 1\n0\n"},
        {"many removed and renamed", R"(Set d = CreateObject("Scripting.Dictionary")
For i = 1 To 1000 : d.Add "k" & i, i : Next
For i = 1 To 1000 Step 2 : d.Remove "k" & i : Next
d.Key("k2") = 2.5 : d.Add "k1", 1000000
For i = 1 To 1000
    If d.Exists("k" & i) Then n = n + 1 : s = s + d("k" & i)
Next
k = d.Keys
WScript.Echo d.Count, n, s, k(0), k(1), k(500), d(2.5), d.Exists("k3"), d.Exists("k2"))",
         "501 500 1250498 2.5 k4 k1 2 False False\n"},
        {"errors", R"(On Error Resume Next
Set d = CreateObject("Scripting.Dictionary")
d.Add "a", 1 : d.Add "a", 2 : WScript.Echo Err.Number, Err.Source : Err.Clear
d.Remove "z" : WScript.Echo Err.Number : Err.Clear
d.CompareMode = 1 : WScript.Echo Err.Number)",
         "457 Microsoft VBScript runtime error\n32811\n5\n"},
    };
    ExpectOutputs(cases);
}

TEST(FileSystemObject, ReadsAndWritesFilesAndFolders) {
    const TCase cases[] = {
        {"names", R"(Set fso = CreateObject("Scripting.FileSystemObject")
WScript.Echo fso.GetFileName("/a/b.c.txt"), fso.GetBaseName("/a/b.c.txt"), fso.GetExtensionName("/a/b.c.txt")
WScript.Echo fso.GetParentFolderName("/a/b/"), fso.BuildPath("/a", "b"), fso.GetParentFolderName("x"))",
         "b.c.txt b.c txt\n/a /a/b \n"},
        {"text streams", R"(Set fso = CreateObject("Scripting.FileSystemObject")
p = fso.BuildPath(WScript.Arguments(0), "t.txt")
Set t = fso.CreateTextFile(p) : t.WriteLine "one" : t.Write "two" : t.Close
Set t = fso.OpenTextFile(p, 8) : t.WriteLine : t.WriteBlankLines 1 : t.Write "서울" : t.Close
Set t = fso.OpenTextFile(p)
Do Until t.AtEndOfStream : WScript.Echo t.Line & ":" & t.ReadLine & "|" : Loop
WScript.Echo fso.GetFile(p).Size)",
         "1:one|\n2:two|\n3:|\n4:서울|\n18\n"},
        {"drives", R"(Set fso = CreateObject("Scripting.FileSystemObject")
here = WScript.Arguments(0)
Set d = fso.GetDrive(here)
WScript.Echo InStr(here & "/", d.Path) = 1 Or d.Path = "/", d.IsReady, d.TotalSize > 0, d.TotalSize >= d.FreeSpace
WScript.Echo d.FreeSpace >= d.AvailableSpace, d.RootFolder.Path = d.Path, fso.GetDriveName(here) = d.Path, fso.GetFolder(here).Drive.Path = d.Path
For Each x In fso.Drives : If x.Path = "/" Then root = True
Next
fso.CreateTextFile(here & "/v.txt").Close
WScript.Echo root, fso.DriveExists(here), fso.DriveExists(here & "/none"), "[" & fso.GetFileVersion(here & "/v.txt") & "]"
On Error Resume Next
fso.GetDrive here & "/none" : WScript.Echo Err.Number : Err.Clear
fso.GetFileVersion here & "/none" : WScript.Echo Err.Number)",
         "True True True True\nTrue True True True\nTrue True False []\n68\n53\n"},
        {"unicode", R"(Set fso = CreateObject("Scripting.FileSystemObject")
p = WScript.Arguments(0) & "/u.txt"
Set t = fso.OpenTextFile(p, 2, True, -1) : t.Write "a" & vbLf & "b" : t.Close
Set t = fso.OpenTextFile(p, 1, False, -1) : WScript.Echo t.Read(1), t.AtEndOfLine, Len(t.ReadAll)
WScript.Echo fso.GetFile(p).Size)",
         "a True 2\n8\n"},
        {"folders", R"(Set fso = CreateObject("Scripting.FileSystemObject")
root = WScript.Arguments(0)
fso.CreateFolder root & "/sub"
fso.CreateTextFile(root & "/sub/x.log").Close
fso.CopyFile root & "/sub/*.log", root & "/"
fso.MoveFile root & "/x.log", root & "/y.log"
Set f = fso.GetFolder(root)
For Each file In f.Files : WScript.Echo file.Name : Next
For Each folder In f.SubFolders : WScript.Echo folder.Name, folder.Files.Count : Next
fso.DeleteFolder root & "/sub"
WScript.Echo fso.FolderExists(root & "/sub"), fso.FileExists(root & "/y.log"), f.SubFolders.Count)",
         "check.vbs\ny.log\nsub 1\nFalse True 0\n"},
        {"errors", R"(On Error Resume Next
Set fso = CreateObject("Scripting.FileSystemObject")
fso.OpenTextFile WScript.Arguments(0) & "/none.txt" : WScript.Echo Err.Number, Err.Source : Err.Clear
fso.GetFolder "/no/such/folder" : WScript.Echo Err.Number : Err.Clear
fso.CreateFolder WScript.Arguments(0) : WScript.Echo Err.Number : Err.Clear
Set t = fso.CreateTextFile(WScript.Arguments(0) & "/e.txt")
x = t.ReadLine : WScript.Echo Err.Number : Err.Clear
t.Close : Set t = fso.OpenTextFile(WScript.Arguments(0) & "/e.txt")
x = t.ReadLine : WScript.Echo Err.Number)",
         "53 Microsoft VBScript runtime error\n76\n58\n54\n62\n"},
    };
    ExpectOutputs(cases);
}

TEST(Shell, StartsProgramsWithoutAShell) {
    const TCase cases[] = {
        {"run and wait", R"(Set sh = CreateObject("WScript.Shell")
WScript.Echo sh.Run("sh -c ""exit 7""", 0, True), sh.Run("true"))",
         "7 0\n"},
        {"exec", R"(Set sh = CreateObject("WScript.Shell")
Set e = sh.Exec("printf ""%s|"" a\ b ""c d"" $HOME;echo")
WScript.Echo e.StdOut.ReadAll, e.Status, e.ExitCode)",
         "a\\|b|c d|$HOME;echo| 1 0\n"},
        {"exec with input", R"(Set sh = CreateObject("WScript.Shell")
Set e = sh.Exec("sort")
e.StdIn.Write "pear" & vbLf : e.StdIn.Write "apple" & vbLf & "fig" : e.StdIn.Close
WScript.Echo Replace(e.StdOut.ReadAll, vbLf, ","), e.ExitCode
WScript.Echo sh.Exec("wc -c").StdOut.ReadAll
Set e = sh.Exec("cat")
e.StdIn.Write "kept"
WScript.Echo e.StdOut.ReadAll
On Error Resume Next
e.StdIn.Write "late" : WScript.Echo Err.Number)",
         "apple,fig,pear, 0\n0\n\nkept\n54\n"},
        {"environment", R"(Set sh = CreateObject("WScript.Shell")
Set env = sh.Environment("PROCESS")
env("QV_TEST") = "x y"
WScript.Echo sh.ExpandEnvironmentStrings("%QV_TEST%|%NO_SUCH%|%"), env("QV_TEST")
Set e = sh.Exec("printenv QV_TEST")
WScript.Echo e.StdOut.ReadLine
sh.CurrentDirectory = WScript.Arguments(0)
WScript.Echo sh.Exec("pwd").StdOut.ReadLine = WScript.Arguments(0))",
         "x y|%NO_SUCH%|% x y\nx y\nTrue\n"},
        {"errors", R"(On Error Resume Next
Set sh = CreateObject("WScript.Shell")
sh.Run "no-such-program-here", 0, True : WScript.Echo Err.Number)",
         "53\n"},
    };
    ExpectOutputs(cases);
}

TEST(ServerXmlHttp, AsksAServer) {
    const CNginx nginx(80, R"(location = /echo { return 201 "$request_method $content_length $http_x_test"; }
        location = /moved { return 302 /echo; }
        location = /odd { return 200 "abc"; })");
    const TCase cases[] = {
        {"get and post", R"(Set http = CreateObject("MSXML2.ServerXMLHTTP.6.0")
http.open "GET", "http://127.0.0.1/", False : http.send
WScript.Echo http.readyState, http.status, http.statusText, InStr(http.responseText, "Welcome") > 0
http.open "POST", "http://127.0.0.1/echo", False
http.setRequestHeader "X-Test", "yes" : http.send "body"
WScript.Echo http.status, http.responseText, Left(http.getResponseHeader("Server"), 5)
http.open "GET", "http://127.0.0.1/moved", False : http.send : WScript.Echo http.status)",
         "4 200 OK True\n201 POST 4 yes nginx\n201\n"},
        {"bytes and options", R"(Set http = CreateObject("MSXML2.ServerXMLHTTP.6.0")
WScript.Echo http.getOption(2), http.getOption(0)
http.setOption 2, 0 : WScript.Echo http.getOption(2)
http.open "GET", "http://127.0.0.1/odd", False : http.send
b = http.responseBody
WScript.Echo LenB(b), Len(b), AscB(MidB(b, 2, 1)), AscB(RightB(b, 1)), http.responseText)",
         "13056 65001\n0\n3 1 98 99 abc\n"},
        {"errors", R"(On Error Resume Next
Set http = CreateObject("MSXML2.ServerXMLHTTP")
x = http.status : WScript.Echo Hex(Err.Number) : Err.Clear
http.setOption 9, 1 : WScript.Echo Err.Number : Err.Clear
http.open "GET", "http://127.0.0.1:81/", False : http.send : WScript.Echo Hex(Err.Number))",
         "8000000A\n5\n8007274D\n"},
    };
    ExpectOutputs(cases);
}

TEST(VbsRun, RunsAScriptWithItsWords) {
    const CScriptRun echo(R"(For Each w In WScript.Arguments : WScript.Echo w : Next
WScript.Echo WScript.Arguments.Count, WScript.ScriptName
WScript.StdErr.WriteLine "to errors"
WScript.Sleep 10
WScript.Quit 3
WScript.Echo "not reached")",
                          {"a b", "", "-qmljsdebugger=port:1"});
    // Every word reaches the script, also one that looks like an option of the program's own.
    EXPECT_EQ(echo.result.output, "a b\n\n-qmljsdebugger=port:1\n3 check.vbs\n");
    EXPECT_EQ(echo.result.errorOutput, "to errors\r\n");
    EXPECT_EQ(echo.result.exitCode, 3);

    const CScriptRun objects(R"(Set d = WScript.CreateObject("Scripting.Dictionary") : d.Add 1, 2
WScript.Echo d.Count, WScript.Arguments.Unnamed(0), WScript.StdIn.AtEndOfStream
On Error Resume Next
Set x = WScript.CreateObject("No.Such")
WScript.Echo Err.Number)",
                             {"w"});
    EXPECT_EQ(objects.result.output, "1 w True\n429\n");

    const CScriptRun failing("WScript.Echo 1\nx = 1 / 0\n");
    EXPECT_EQ(failing.result.output, "1\n");
    EXPECT_THAT(failing.result.errorOutput, MatchesRegex(".*check\\.vbs:2:.*Division by zero.*11.*"));
    EXPECT_EQ(failing.result.exitCode, 1);

    const CScriptRun syntax("WScript.Echo 1\nIf Then\n");
    EXPECT_EQ(syntax.result.output, "");
    EXPECT_THAT(syntax.result.errorOutput, HasSubstr("check.vbs:2:"));
    EXPECT_EQ(syntax.result.exitCode, 1);
}

} // namespace
