#!/usr/bin/env python3
"""A Windows host's WS-Management service, as far as the WMI probes use it: Negotiate logons (NTLM through GSSAPI,
its accounts in the file that NTLM_USER_FILE names), sealed multipart/encrypted messages, and Enumerate, Pull and
Release of WQL queries in root\\cimv2, the one namespace that it has.

Usage: WmiHost.py ADDRESS PORT DATA CAPTURE

DATA is a JSON file, read anew for every Enumerate:
  "classes": {"Win32_Class": [ {"Property": "text", null or a list of texts, ...}, ... ]}
      or, for a class whose figures move, {"Win32_Class": {"samples": [[...], [...]]}}: each query takes the next
      sample, and the last one stays.
  "page": instances per answer (default 100), so that the rest come by Pull.
  "fault": {"Win32_Class": code}: a query of that class ends in a fault with the WMI error code.
  "answer": "silent", "broken" or "huge": how every sealed request is answered.
  "delay": seconds that every sealed request waits for its answer, as a busy host makes it wait.
Every request and answer, as it crossed the wire, is appended to CAPTURE, the action of every opened request
(Enumerate, Pull or Release) to the file "actions" beside it, and the mechanism of every accepted logon ("kerberos"
or "ntlm") to the file "logons". Kerberos logons are accepted with the keys of the keytab that KRB5_KTNAME names.
"""

import base64
import http.server
import json
import os
import re
import struct
import sys
import threading
import time
import uuid
from xml.sax.saxutils import escape

import gssapi
import gssapi.raw

BOUNDARY = b"--Encrypted Boundary"
PROTOCOL = "application/HTTP-SPNEGO-session-encrypted"
SOAP = "http://www.w3.org/2003/05/soap-envelope"
ENUMERATION = "http://schemas.xmlsoap.org/ws/2004/09/enumeration"
WSMAN = "http://schemas.dmtf.org/wbem/wsman/1/wsman.xsd"
CIMV2 = "http://schemas.microsoft.com/wbem/wsman/1/wmi/root/cimv2/"

address, port, data_path, capture_path = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
lock = threading.RLock()
enumerations = {}
sample_index = {}


def capture(data):
    with lock, open(capture_path, "ab") as capture_file:
        capture_file.write(data)


def load():
    with open(data_path, encoding="utf-8") as data_file:
        return json.load(data_file)


def instances(data, name):
    rows = data.get("classes", {}).get(name)
    if rows is None:
        return None
    if isinstance(rows, dict):
        samples = rows["samples"]
        with lock:
            index = sample_index.get(name, 0)
            sample_index[name] = index + 1
        return samples[min(index, len(samples) - 1)]
    return rows


def value_matches(actual, operator, expected):
    if actual is None:
        return False
    try:
        actual_number, expected_number = float(actual), float(expected)
    except ValueError:
        actual_number = expected_number = None
    if operator == "=":
        return str(actual).lower() == expected.lower()
    if operator == "<>" or operator == "!=":
        return str(actual).lower() != expected.lower()
    if actual_number is None:
        return False
    return {">": actual_number > expected_number, "<": actual_number < expected_number,
            ">=": actual_number >= expected_number, "<=": actual_number <= expected_number}[operator]


def unquote(text):
    text = text.strip()
    if text.startswith("'") and text.endswith("'"):
        return re.sub(r"\\(.)", r"\1", text[1:-1])
    return text


def run_query(wql):
    """The rows of a query, or an error code."""
    match = re.fullmatch(r"\s*SELECT\s+(.+?)\s+FROM\s+(\w+)(?:\s+WHERE\s+(.+))?\s*", wql, re.IGNORECASE | re.DOTALL)
    if not match:
        return 0x80041017, None, []
    columns, name, where = match.groups()
    data = load()
    fault = data.get("fault", {}).get(name)
    if fault is not None:
        return fault, name, []
    rows = instances(data, name)
    if rows is None:
        return 0x80041010, name, []
    conditions = []
    if where:
        for part in re.split(r"\s+AND\s+", where, flags=re.IGNORECASE):
            condition = re.fullmatch(r"\s*(\w+)\s*(<>|!=|>=|<=|=|<|>)\s*('(?:[^'\\]|\\.)*'|[^\s]+)\s*", part)
            if not condition:
                return 0x80041017, name, []
            conditions.append((condition.group(1), condition.group(2), unquote(condition.group(3))))
    selected = None if columns.strip() == "*" else [column.strip().lower() for column in columns.split(",")]
    result = []
    for row in rows:
        lowered = {key.lower(): value for key, value in row.items()}
        if all(value_matches(lowered.get(key.lower()), operator, expected) for key, operator, expected in conditions):
            result.append({key: value for key, value in row.items() if selected is None or key.lower() in selected})
    return 0, name, result


def item_xml(name, row):
    properties = []
    for key, value in row.items():
        if value is None:
            properties.append('<p:%s xsi:nil="true"/>' % key)
        else:
            # An array is one element for each of its values.
            for each in value if isinstance(value, list) else [value]:
                properties.append("<p:%s>%s</p:%s>" % (key, escape(str(each)), key))
    return ('<p:%s xmlns:p="%s%s" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">%s</p:%s>'
            % (name, CIMV2, name, "".join(properties), name))


def envelope(action, body):
    return ('<s:Envelope xmlns:s="%s" xmlns:a="http://schemas.xmlsoap.org/ws/2004/08/addressing" xmlns:n="%s" '
            'xmlns:w="%s"><s:Header><a:Action>%s/%s</a:Action><a:MessageID>uuid:%s</a:MessageID></s:Header>'
            '<s:Body>%s</s:Body></s:Envelope>' % (SOAP, ENUMERATION, WSMAN, ENUMERATION, action, uuid.uuid4(), body))


def fault(code):
    return (500, '<s:Envelope xmlns:s="%s"><s:Body><s:Fault><s:Code><s:Value>s:Receiver</s:Value></s:Code>'
            '<s:Reason><s:Text xml:lang="en-US">The WS-Management service cannot process the request.</s:Text>'
            '</s:Reason><s:Detail><f:WSManFault xmlns:f="http://schemas.microsoft.com/wbem/wsman/1/wsmanfault" '
            'Code="2150858778"/><p:MSFT_WmiError xmlns:p="%sMSFT_WmiError"><p:error_Code>%d</p:error_Code>'
            '</p:MSFT_WmiError></s:Detail></s:Fault></s:Body></s:Envelope>' % (SOAP, CIMV2, code))


def page_of(context, page):
    rows_name = enumerations[context]
    name, rows = rows_name
    taken, rest = rows[:page], rows[page:]
    items = "".join(item_xml(name, row) for row in taken)
    if rest:
        enumerations[context] = (name, rest)
        return "<n:EnumerationContext>%s</n:EnumerationContext><w:Items>%s</w:Items>" % (context, items)
    del enumerations[context]
    return "<w:Items>%s</w:Items><w:EndOfSequence/>" % items


def element_text(request, name):
    match = re.search(r"<(?:\w+:)?%s\b[^>]*>(.*?)</(?:\w+:)?%s>" % (name, name), request, re.DOTALL)
    return match.group(1) if match else None


def xml_unescape(text):
    return text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", '"').replace("&apos;", "'") \
        .replace("&amp;", "&")


def answer(request):
    """The status and the answer to an opened request."""
    page = load().get("page", 100)
    action = element_text(request, "Action") or ""
    with lock, open(os.path.join(os.path.dirname(capture_path), "actions"), "a") as actions:
        actions.write(action.rsplit("/", 1)[-1] + "\n")
    with lock:
        if action.endswith("/Enumerate"):
            # Namespaces, as their classes, are told apart without regard to case.
            if (element_text(request, "ResourceURI") or "").lower() != CIMV2.lower() + "*":
                return fault(0x8004100E)
            wql = xml_unescape(element_text(request, "Filter") or "")
            code, name, rows = run_query(wql)
            if code:
                return fault(code)
            context = "uuid:%s" % uuid.uuid4()
            enumerations[context] = (name, rows)
            body = page_of(context, page).replace("<n:EnumerationContext>", "<n:EnumerationContext>", 1)
            return 200, envelope("EnumerateResponse", "<n:EnumerateResponse>%s</n:EnumerateResponse>" % body)
        context = (element_text(request, "EnumerationContext") or "").strip()
        if context not in enumerations:
            return fault(0x80041002)
        if action.endswith("/Pull"):
            body = page_of(context, page).replace("w:Items", "n:Items").replace("w:EndOfSequence", "n:EndOfSequence")
            return 200, envelope("PullResponse", "<n:PullResponse>%s</n:PullResponse>" % body)
        if action.endswith("/Release"):
            del enumerations[context]
            return 200, envelope("ReleaseResponse", "")
    return fault(0x80041001)


def seal(context, message):
    """The signature and the sealed text of an answer, as a Windows host splits them."""
    if context.mech != gssapi.MechType.kerberos:
        wrapped = context.wrap(message, True).message
        return wrapped[:16], wrapped[16:]
    iov = gssapi.raw.IOV(gssapi.raw.IOVBufferType.header, message, gssapi.raw.IOVBufferType.padding,
                         std_layout=False)
    gssapi.raw.wrap_iov(context, iov, True)
    return iov[0].value, iov[1].value + (iov[2].value or b"")


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *arguments):
        pass

    def reply(self, status, headers, body=b""):
        head = "HTTP/1.1 %d %s\r\n" % (status, self.responses.get(status, ("",))[0])
        for key, value in headers + [("Content-Length", str(len(body)))]:
            head += "%s: %s\r\n" % (key, value)
        data = head.encode() + b"\r\n" + body
        capture(data)
        self.wfile.write(data)
        self.wfile.flush()

    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        body = self.rfile.read(length)
        capture(self.requestline.encode() + b"\r\n" + bytes(self.headers) + body)
        authorization = self.headers.get("Authorization", "")
        if authorization.startswith("Negotiate ") or authorization.startswith("NTLM "):
            self.logon(authorization)
            return
        context = getattr(self, "context", None)
        if context is None or not context.complete:
            self.reply(401, [("WWW-Authenticate", "Negotiate")])
            return
        if not self.headers.get("Content-Type", "").startswith("multipart/encrypted"):
            self.reply(400, [])
            return
        self.sealed(context, body)

    def logon(self, authorization):
        scheme, _, token = authorization.partition(" ")
        if getattr(self, "context", None) is None or self.context.complete:
            self.context = gssapi.SecurityContext(usage="accept")
        try:
            out = self.context.step(base64.b64decode(token))
        except gssapi.exceptions.GSSError:
            self.context = None
            self.reply(401, [("WWW-Authenticate", scheme)])
            return
        if self.context.complete:
            kerberos = self.context.mech == gssapi.MechType.kerberos
            with lock, open(os.path.join(os.path.dirname(capture_path), "logons"), "a") as logons:
                logons.write("kerberos\n" if kerberos else "ntlm\n")
            headers = [("WWW-Authenticate", "%s %s" % (scheme, base64.b64encode(out).decode()))] if out else []
            self.reply(200, headers)
        else:
            self.reply(401, [("WWW-Authenticate", "%s %s" % (scheme, base64.b64encode(out).decode()))])

    def sealed(self, context, body):
        try:
            header, payload = body.split(BOUNDARY + b"\r\n")[1:3]
            length = int(re.search(rb"Length=(\d+)", header).group(1))
            payload = payload.replace(b"\tContent-Type: application/octet-stream\r\n", b"", 1)
            if payload.endswith(BOUNDARY + b"--\r\n"):
                payload = payload[:-len(BOUNDARY + b"--\r\n")]
            signature_length = struct.unpack("<I", payload[:4])[0]
            plain = context.unwrap(payload[4:]).message
            # The signature is all of the seal but the sealed text: 16 bytes for NTLM, a Kerberos token's header.
            if len(plain) != length or signature_length != len(payload) - 4 - length:
                raise ValueError("bad length")
        except Exception:
            self.reply(400, [])
            return
        data = load()
        how = data.get("answer")
        if how == "silent":
            time.sleep(3600)
        time.sleep(data.get("delay", 0))
        status, text = answer(plain.decode("utf-8"))
        if how == "huge":
            text = text.replace("</s:Body>", "<x>%s</x></s:Body>" % ("y" * (8 << 20)))
        message = text.encode("utf-8")
        if how == "broken":
            message = b"<s:Envelope><s:Body"
        signature, wrapped = seal(context, message)
        sealed = (BOUNDARY + b"\r\n\tContent-Type: " + PROTOCOL.encode() + b"\r\n\tOriginalContent: "
                  b"type=application/soap+xml;charset=UTF-8;Length=" + str(len(message)).encode() + b"\r\n" +
                  BOUNDARY + b"\r\n\tContent-Type: application/octet-stream\r\n" +
                  struct.pack("<I", len(signature)) + signature + wrapped + BOUNDARY + b"--\r\n")
        self.reply(status, [("Content-Type", 'multipart/encrypted;protocol="%s";boundary="Encrypted Boundary"'
                             % PROTOCOL)], sealed)


server = http.server.ThreadingHTTPServer((address, port), Handler)
server.daemon_threads = True
server.serve_forever()
