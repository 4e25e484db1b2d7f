#!/usr/bin/env python3
"""Reads a message of the mail outbox with Python's own email parser and prints what a test checks, as JSON:
the subject, the note text (UTF-8), and each attachment's file name, X-Qv-Position, X-Qv-Flags and bytes (hex)."""
import email
import json
import sys
from email import policy

with open(sys.argv[1], "rb") as f:
    message = email.message_from_binary_file(f, policy=policy.default)
parts = list(message.iter_parts())
print(json.dumps({
    "subject": str(message["Subject"]),
    "body": parts[0].get_content(),
    "attachments": [{"name": p.get_filename(), "position": int(p["X-Qv-Position"]), "flags": int(p["X-Qv-Flags"]),
                     "hex": p.get_content().hex()} for p in parts[1:]],
}))
