"""mail_server.py FOLDER [CERTIFICATE KEY]: an SMTP server on a free loopback port, which it prints.

It offers STARTTLS when it has a certificate, takes the password "secret" and refuses receivers that begin
with "nobody". In FOLDER it notes any attempt to log in, and unpacks each mail under its receiver's name.
"""
import asyncio
import email.policy
import gzip
import pathlib
import ssl
import sys

from aiosmtpd.smtp import SMTP, AuthResult

folder = pathlib.Path(sys.argv[1])


def authenticate(server, session, envelope, mechanism, credentials):
    (folder / "login").write_bytes(credentials.login)
    return AuthResult(success=credentials.password == b"secret", handled=False)


class Handler:
    async def handle_RCPT(self, server, session, envelope, address, options):
        if address.startswith("nobody"):
            return "550 No such mailbox"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        mail = email.message_from_bytes(envelope.content, policy=email.policy.default)
        (receiver,) = envelope.rcpt_tos
        box = folder / receiver
        box.mkdir()
        fields = [mail["From"], mail["To"], mail["Subject"], mail.get_body().get_content()]
        (box / "text").write_bytes("|".join(fields).encode())
        for part in mail.iter_attachments():
            (box / part.get_filename()).write_bytes(gzip.decompress(part.get_content()))
        return "250 OK"


async def serve():
    tls = None
    if len(sys.argv) > 2:
        tls = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        tls.load_cert_chain(*sys.argv[2:])

    def connection():
        return SMTP(Handler(), hostname="localhost", tls_context=tls, authenticator=authenticate,
                    auth_required=True, auth_require_tls=tls is not None)

    server = await asyncio.get_running_loop().create_server(connection, "127.0.0.1", 0)
    print(server.sockets[0].getsockname()[1], flush=True)
    await server.serve_forever()


asyncio.run(serve())
