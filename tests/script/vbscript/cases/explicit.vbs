Option Explicit
Dim known
known = 1
Echo known
unknown = 2
Echo "not reached"
