<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID" sourcelanguage="en">
<context>
    <name>ActCalloutView</name>
    <message>
        <source>Call</source>
        <translation>Telepon</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
</context>
<context>
    <name>Alert</name>
    <message>
        <source>Exit application?</source>
        <translation>Keluar dari aplikasi?</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Konfirmasi</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informasi</translation>
    </message>
    <message>
        <source>Item added to cart successfullly</source>
        <translation>Tur berhasil ditambahkan ke keranjang</translation>
    </message>
    <message>
        <source>You have data in your cart. This item will be added in your cart</source>
        <translation>Keranjang Anda sudah berisi tur. Tur ini akan ditambahkan ke keranjang.</translation>
    </message>
    <message>
        <source>Your item has been updated</source>
        <translation>Tur Anda sudah diperbarui</translation>
    </message>
    <message>
        <source>This item is no longer in your cart, so nothing was changed</source>
        <translation>Tur ini sudah tidak ada di keranjang, jadi tidak ada yang diubah</translation>
    </message>
    <message>
        <source>Please fill children age.</source>
        <translation>Silakan isi usia anak.</translation>
    </message>
    <message>
        <source>Please fill children infant.</source>
        <translation>Silakan isi usia bayi.</translation>
    </message>
    <message>
        <source>Informations</source>
        <translation>Informasi</translation>
    </message>
    <message numerus="yes">
        <source>Minimum %n people</source>
        <extracomment>The fewest adults a tour takes; the count is always written &quot;people&quot;.</extracomment>
        <translation>
            <numerusform>Minimal %n orang</numerusform>
        </translation>
    </message>
    <message>
        <source>Minimum 1 people</source>
        <translation>Minimal 1 orang</translation>
    </message>
    <message>
        <source>Please input your first name information</source>
        <translation>Silakan isi nama depan Anda</translation>
    </message>
    <message>
        <source>Please input your last name information</source>
        <translation>Silakan isi nama belakang Anda</translation>
    </message>
    <message>
        <source>Please input your mobile phone information</source>
        <translation>Silakan isi nomor ponsel Anda</translation>
    </message>
    <message>
        <source>Please input your email information</source>
        <translation>Silakan isi alamat e-mail Anda</translation>
    </message>
    <message>
        <source>Please check your email information</source>
        <translation>Silakan periksa alamat e-mail Anda</translation>
    </message>
    <message>
        <source>Sorry, the booking could not be confirmed. Your cart has been kept; please try again.</source>
        <translation>Maaf, pemesanan tidak dapat dikonfirmasi. Keranjang Anda tetap tersimpan; silakan coba lagi.</translation>
    </message>
    <message>
        <source>We could not confirm your booking. It may have gone through — we will check before charging you again.</source>
        <translation>Kami belum dapat mengonfirmasi pemesanan Anda. Mungkin pemesanan sudah masuk — kami akan memeriksanya sebelum menagih Anda lagi.</translation>
    </message>
    <message>
        <source>The booking service&apos;s address is not secure, so your booking and card details were not sent. Please contact us to book.</source>
        <translation>Alamat layanan pemesanan tidak aman, jadi pemesanan dan data kartu Anda tidak dikirim. Silakan hubungi kami untuk memesan.</translation>
    </message>
    <message>
        <source>Your credit card number is not valid.</source>
        <translation>Nomor kartu kredit Anda tidak valid.</translation>
    </message>
    <message>
        <source>Please tick the box to agree to the terms and conditions.</source>
        <translation>Silakan centang kotak untuk menyetujui syarat dan ketentuan.</translation>
    </message>
    <message>
        <source>Verify  your data before go to process, click Yes to process continue or No for back</source>
        <translation>Periksa kembali data Anda sebelum diproses. Pilih Ya untuk melanjutkan atau Tidak untuk kembali.</translation>
    </message>
    <message>
        <source>You dont have cart item</source>
        <translation>Keranjang Anda masih kosong</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ya</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Tidak</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>The booking service sent an answer we could not read, so nothing was changed. Please try again.</source>
        <translation>Layanan pemesanan mengirim jawaban yang tidak dapat kami baca, jadi tidak ada yang diubah. Silakan coba lagi.</translation>
    </message>
    <message>
        <source>This data will be added in Wishlist</source>
        <translation>Tur ini akan disimpan di Wishlist</translation>
    </message>
    <message>
        <source>You already added this Tours in your Wishlist</source>
        <translation>Tur ini sudah ada di Wishlist Anda</translation>
    </message>
    <message>
        <source>If you change the currency, your cart will be deleted, are you sure...?</source>
        <translation>Jika mata uang diganti, keranjang Anda akan dikosongkan. Lanjutkan?</translation>
    </message>
    <message>
        <source>Remove booking %1 from this device? The booking itself stays; you can still find it with its reference and e-mail address.</source>
        <translation>Hapus pemesanan %1 dari perangkat ini? Pemesanannya tetap ada; Anda masih bisa mencarinya dengan kode referensi dan alamat e-mail.</translation>
    </message>
    <message>
        <source>We already resent the voucher in your email.</source>
        <translation>Voucher sudah kami kirim ulang ke e-mail Anda.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>The photo gallery is not supported on this device.</source>
        <translation>Galeri foto tidak didukung di perangkat ini.</translation>
    </message>
    <message>
        <source>The camera is not supported on this device.</source>
        <translation>Kamera tidak didukung di perangkat ini.</translation>
    </message>
    <message>
        <source>Adding pictures to the gallery is not supported on this device.</source>
        <translation>Menambahkan foto ke galeri tidak didukung di perangkat ini.</translation>
    </message>
    <message>
        <source>This file is not a picture that can be shown. Please choose another one.</source>
        <translation>Berkas ini bukan gambar yang dapat ditampilkan. Silakan pilih yang lain.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove item from cart?</source>
        <translation>Yakin ingin menghapus tur ini dari keranjang?</translation>
    </message>
    <message>
        <source>GPS not supported on this device
</source>
        <translation>GPS tidak didukung di perangkat ini
</translation>
    </message>
    <message>
        <source>GPS disbled, please enable GPS.</source>
        <translation>GPS mati, silakan nyalakan GPS.</translation>
    </message>
    <message>
        <source>Timeout expired.</source>
        <translation>Waktu habis.</translation>
    </message>
    <message>
        <source>Sorry we can not detect your position</source>
        <translation>Maaf, posisi Anda tidak dapat ditemukan</translation>
    </message>
    <message>
        <source>If you change the Country, your cart will be deleted, are you sure...?</source>
        <translation>Jika negara diganti, keranjang Anda akan dikosongkan. Lanjutkan?</translation>
    </message>
    <message>
        <source>Please select your destination</source>
        <translation>Silakan pilih tujuan Anda</translation>
    </message>
    <message>
        <source>Are you sure you want to remove item from Wishlist?</source>
        <translation>Yakin ingin menghapus tur ini dari Wishlist?</translation>
    </message>
    <message>
        <source>Please choose at least one traveller.</source>
        <translation>Silakan pilih setidaknya satu wisatawan.</translation>
    </message>
    <message>
        <source>A secure connection to the booking service could not be made, so nothing was sent and nothing was charged. Please try again later.</source>
        <translation>Koneksi aman ke layanan pemesanan tidak dapat dibuat, jadi tidak ada yang dikirim dan tidak ada yang ditagih. Silakan coba lagi nanti.</translation>
    </message>
    <message>
        <source>This booking is too long to send. Please shorten the notes and meeting points of your tours, or the names and address you typed, or check out fewer tours at a time. Nothing was sent.</source>
        <translation>Pemesanan ini terlalu panjang untuk dikirim. Silakan persingkat catatan dan titik temu tur Anda, atau nama dan alamat yang Anda ketik, atau pesan lebih sedikit tur sekaligus. Tidak ada yang dikirim.</translation>
    </message>
</context>
<context>
    <name>AppShell</name>
    <message>
        <source>Near me</source>
        <translation>Terdekat</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Cart</source>
        <translation>Keranjang</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Lainnya</translation>
    </message>
</context>
<context>
    <name>BadgeButtonBarButton</name>
    <message numerus="yes">
        <source>%1, %n item(s)</source>
        <extracomment>A tab&apos;s name for screen readers with the count on its badge: &quot;Cart, 2 items&quot;.</extracomment>
        <translation>
            <numerusform>%1, %n tur</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BookingCalendar</name>
    <message>
        <source>Booking reference: %1</source>
        <translation>Nomor pemesanan: %1</translation>
    </message>
    <message>
        <source>Travellers: %1</source>
        <translation>Wisatawan: %1</translation>
    </message>
</context>
<context>
    <name>BookingDateRendererComponent</name>
    <message>
        <source>Your date</source>
        <extracomment>Marks the cart item&apos;s own date in the date list.</extracomment>
        <translation>Tanggal Anda</translation>
    </message>
</context>
<context>
    <name>BookingFormList</name>
    <message>
        <source>Travellers</source>
        <translation>Peserta</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Tambahan</translation>
    </message>
    <message>
        <source>No extras for this date.</source>
        <translation>Tidak ada tambahan untuk tanggal ini.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Pickup</source>
        <translation>Penjemputan</translation>
    </message>
    <message>
        <source>Type three letters of your hotel or area.</source>
        <translation>Ketik tiga huruf nama hotel atau daerah Anda.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Catatan</translation>
    </message>
</context>
<context>
    <name>BookingFormView</name>
    <message>
        <source>BOOKING FORM</source>
        <translation>FORMULIR PEMESANAN</translation>
    </message>
    <message>
        <source>Lead guest</source>
        <translation>Tamu utama</translation>
    </message>
    <message>
        <source>We send the voucher and any news about the tour here.</source>
        <translation>Voucher dan kabar tentang tur kami kirim ke sini.</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Nama depan</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nama belakang</translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <translation>Nomor ponsel</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <translation>Alamat e-mail</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Continue to payment</source>
        <translation>Lanjut ke pembayaran</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Lanjutkan</translation>
    </message>
</context>
<context>
    <name>BookingFormViewModel</name>
    <message>
        <source>First name</source>
        <translation>Nama depan</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nama belakang</translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <translation>Nomor ponsel</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <translation>Alamat e-mail</translation>
    </message>
</context>
<context>
    <name>BookingRecap</name>
    <message>
        <source>per person</source>
        <translation>per orang</translation>
    </message>
    <message>
        <source>per group</source>
        <translation>per grup</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>price</comment>
        <extracomment>A date&apos;s price and what it is charged for: &quot;IDR 920,000 per group&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>group</comment>
        <extracomment>One travelling group in a booking&apos;s recap: &quot;Adults 2&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>BookingStep2View</name>
    <message>
        <source>BOOKING</source>
        <translation>PEMESANAN</translation>
    </message>
    <message>
        <source>Step 1 of 3 · Choose a date</source>
        <translation>Langkah 1 dari 3 · Pilih tanggal</translation>
    </message>
    <message>
        <source>No dates this month</source>
        <translation>Tidak ada tanggal bulan ini</translation>
    </message>
    <message>
        <source>Try the next month.</source>
        <translation>Coba bulan berikutnya.</translation>
    </message>
    <message>
        <source>Continue with this date</source>
        <translation>Lanjut dengan tanggal ini</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <source>Cancel booking</source>
        <translation>Batalkan pemesanan</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Bulan sebelumnya</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Bulan berikutnya</translation>
    </message>
</context>
<context>
    <name>BookingStep2ViewModel</name>
    <message>
        <source>Book</source>
        <extracomment>The button of a date that can be booked at once.</extracomment>
        <translation>Pesan</translation>
    </message>
    <message>
        <source>Req</source>
        <extracomment>Short for &quot;Request&quot;: the button of a date that can only be asked for.</extracomment>
        <translation>Minta</translation>
    </message>
</context>
<context>
    <name>BookingStep3View</name>
    <message>
        <source>BOOKING FORM</source>
        <translation>FORMULIR PEMESANAN</translation>
    </message>
    <message>
        <source>Step 3 of 3 · Pickup and extras</source>
        <translation>Langkah 3 dari 3 · Penjemputan dan tambahan</translation>
    </message>
    <message>
        <source>Add to cart</source>
        <translation>Tambahkan</translation>
    </message>
    <message>
        <source>Book now</source>
        <translation>Pesan sekarang</translation>
    </message>
    <message>
        <source>Update cart item</source>
        <translation>Perbarui di keranjang</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <source>Cancel booking</source>
        <translation>Batalkan pemesanan</translation>
    </message>
</context>
<context>
    <name>BookingStep3ViewModel</name>
    <message>
        <source>Hotel or place of pickup</source>
        <translation>Hotel atau tempat penjemputan</translation>
    </message>
    <message>
        <source>Meeting point</source>
        <translation>Titik temu</translation>
    </message>
    <message>
        <source>A note for the tour operator</source>
        <translation>Catatan untuk penyelenggara tur</translation>
    </message>
</context>
<context>
    <name>BookingSubmission</name>
    <message>
        <source>Your booking reference is %1. It had already reached us, so it was not booked a second time. The voucher will be sent to %2.</source>
        <translation>Kode referensi pemesanan Anda %1. Pemesanan ini sudah kami terima, jadi tidak dipesan dua kali. Voucher akan dikirim ke %2.</translation>
    </message>
    <message>
        <source>Adults: %1, children: %2, infants: %3</source>
        <translation>Dewasa: %1, anak: %2, bayi: %3</translation>
    </message>
</context>
<context>
    <name>BookingView</name>
    <message>
        <source>BOOKING</source>
        <translation>PEMESANAN</translation>
    </message>
    <message>
        <source>Step 2 of 3 · Who is travelling</source>
        <translation>Langkah 2 dari 3 · Siapa yang ikut</translation>
    </message>
    <message>
        <source>See price and extras</source>
        <translation>Lihat harga dan tambahan</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <source>Cancel booking</source>
        <translation>Batalkan pemesanan</translation>
    </message>
</context>
<context>
    <name>CameraCapture</name>
    <message>
        <source>The photo could not be taken.</source>
        <translation>Foto tidak dapat diambil.</translation>
    </message>
</context>
<context>
    <name>CameraCaptureView</name>
    <message>
        <source>Take a photo</source>
        <translation>Ambil foto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
</context>
<context>
    <name>CheckBookingView</name>
    <message>
        <source>CHECK YOUR BOOKING</source>
        <translation>CEK PEMESANAN ANDA</translation>
    </message>
    <message>
        <source>Your bookings on this device</source>
        <translation>Pemesanan Anda di perangkat ini</translation>
    </message>
    <message>
        <source>Find a booking</source>
        <translation>Cari pemesanan</translation>
    </message>
    <message>
        <source>Enter the booking reference from your confirmation and the e-mail address you booked with.</source>
        <translation>Masukkan kode referensi dari konfirmasi Anda dan alamat e-mail yang dipakai saat memesan.</translation>
    </message>
    <message>
        <source>Booking reference</source>
        <translation>Kode referensi</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <translation>Alamat e-mail</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Check booking</source>
        <translation>Cek pemesanan</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
</context>
<context>
    <name>CheckBookingViewModel</name>
    <message>
        <source>Booking Reference</source>
        <translation>Kode Referensi</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Alamat E-mail</translation>
    </message>
</context>
<context>
    <name>ComponentPax</name>
    <message>
        <source>Adults</source>
        <translation>Dewasa</translation>
    </message>
    <message>
        <source>Child</source>
        <extracomment>A passenger category: children, counted on the passengers step.</extracomment>
        <translation>Anak</translation>
    </message>
    <message>
        <source>Infant</source>
        <translation>Bayi</translation>
    </message>
    <message>
        <source>Age %1 and over</source>
        <extracomment>Under the adults&apos; counter: the age after the oldest child&apos;s.</extracomment>
        <translation>Usia %1 tahun ke atas</translation>
    </message>
    <message>
        <source>Choose each child&apos;s age</source>
        <translation>Pilih usia setiap anak</translation>
    </message>
    <message>
        <source>Choose each infant&apos;s age</source>
        <translation>Pilih usia setiap bayi</translation>
    </message>
</context>
<context>
    <name>ConfirmationBookingRenderer</name>
    <message>
        <source>Date</source>
        <translation>Tanggal</translation>
    </message>
    <message>
        <source>Travellers</source>
        <translation>Peserta</translation>
    </message>
    <message>
        <source>Pickup</source>
        <translation>Penjemputan</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>ConfirmationBookingView</name>
    <message>
        <source>CONFIRMATION</source>
        <translation>KONFIRMASI</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 dari %2</translation>
    </message>
    <message>
        <source>Check the reference on your confirmation and the e-mail address you booked with.</source>
        <translation>Periksa kode referensi pada konfirmasi Anda dan alamat e-mail yang dipakai saat memesan.</translation>
    </message>
    <message>
        <source>Send the voucher again</source>
        <translation>Kirim ulang voucher</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Muat ulang</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Disimpan %1</translation>
    </message>
</context>
<context>
    <name>ConfirmationBookingViewModel</name>
    <message>
        <source>No booking found for this reference and e-mail address</source>
        <translation>Tidak ada pemesanan dengan kode referensi dan alamat e-mail ini</translation>
    </message>
</context>
<context>
    <name>ConfirmationView</name>
    <message>
        <source>CONFIRMATION</source>
        <translation>KONFIRMASI</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Terima kasih!</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Selesai</translation>
    </message>
    <message>
        <source>Add to calendar</source>
        <translation>Tambahkan ke kalender</translation>
    </message>
    <message>
        <source>Your booking</source>
        <translation>Pesanan Anda</translation>
    </message>
</context>
<context>
    <name>ConfirmationViewModel</name>
    <message>
        <source>Total %1</source>
        <translation>Total %1</translation>
    </message>
</context>
<context>
    <name>ConnectionStatus</name>
    <message>
        <source>You&apos;re offline — check your connection</source>
        <translation>Anda sedang offline — periksa koneksi Anda</translation>
    </message>
    <message>
        <source>The booking service is not answering — please try again</source>
        <translation>Layanan pemesanan tidak menjawab — silakan coba lagi</translation>
    </message>
</context>
<context>
    <name>ContactCard</name>
    <message>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Tersalin</translation>
    </message>
</context>
<context>
    <name>ContactUsView</name>
    <message>
        <source>CONTACT US</source>
        <translation>HUBUNGI KAMI</translation>
    </message>
    <message>
        <source>We&apos;re here to help</source>
        <translation>Kami siap membantu</translation>
    </message>
    <message>
        <source>Questions about a tour, a pickup or a booking? Our travel team is happy to help.</source>
        <translation>Ada pertanyaan tentang tur, penjemputan, atau pemesanan? Tim perjalanan kami siap membantu.</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telepon</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Telepon</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Write an e-mail</source>
        <translation>Kirim e-mail</translation>
    </message>
    <message>
        <source>Wayfinch %1</source>
        <translation>Wayfinch %1</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
</context>
<context>
    <name>DateComponentView</name>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Hari berikutnya</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Hari sebelumnya</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Bulan berikutnya</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Bulan sebelumnya</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Tahun berikutnya</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Tahun sebelumnya</translation>
    </message>
</context>
<context>
    <name>FormEmailContentView</name>
    <message>
        <source>Request this date</source>
        <translation>Minta tanggal ini</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>Tur</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tanggal</translation>
    </message>
    <message>
        <source>Travellers</source>
        <translation>Peserta</translation>
    </message>
    <message>
        <source>Adults</source>
        <translation>Dewasa</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Anak</translation>
    </message>
    <message>
        <source>Infants</source>
        <translation>Bayi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Send request</source>
        <translation>Kirim permintaan</translation>
    </message>
    <message>
        <source>Send request opens your mail app with the request written, ready for you to send.</source>
        <translation>“Kirim permintaan” membuka aplikasi email Anda dengan permintaan yang sudah ditulis, siap Anda kirim.</translation>
    </message>
    <message>
        <source>Your mail app has the request. Send it from there.</source>
        <translation>Aplikasi email Anda sudah memuat permintaan. Kirim dari sana.</translation>
    </message>
    <message>
        <source>No mail app could take the request. Call or write to the tour operator instead.</source>
        <translation>Tidak ada aplikasi email yang dapat menerima permintaan. Hubungi atau kirimi penyelenggara tur surat.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
</context>
<context>
    <name>GalleryChooser</name>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png *.webp *.heic *.gif *.bmp)</source>
        <translation>Gambar (*.jpg *.jpeg *.png *.webp *.heic *.gif *.bmp)</translation>
    </message>
</context>
<context>
    <name>GalleryChooserView</name>
    <message>
        <source>Choose a photo</source>
        <translation>Pilih foto</translation>
    </message>
</context>
<context>
    <name>ImageGalleryView</name>
    <message>
        <source>Photos (%1)</source>
        <translation>Foto (%1)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Photo %1 of %2</source>
        <translation>Foto %1 dari %2</translation>
    </message>
</context>
<context>
    <name>InputFieldSearchView</name>
    <message>
        <source>Clear</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>KeptBookingRow</name>
    <message>
        <source>Booked %1</source>
        <translation>Dipesan %1</translation>
    </message>
    <message>
        <source>Booking %1</source>
        <translation>Pemesanan %1</translation>
    </message>
    <message>
        <source>Remove booking</source>
        <translation>Hapus pemesanan</translation>
    </message>
    <message>
        <source>Add to calendar</source>
        <translation>Tambahkan ke kalender</translation>
    </message>
</context>
<context>
    <name>ListDropdownAlphaView</name>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
</context>
<context>
    <name>ListDropdownView</name>
    <message>
        <source>Select</source>
        <translation>Pilih</translation>
    </message>
    <message>
        <source>Nothing to choose from</source>
        <translation>Tidak ada pilihan</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
</context>
<context>
    <name>ListPicker</name>
    <message>
        <source>Select...</source>
        <translation>Pilih...</translation>
    </message>
    <message>
        <source>Select Type</source>
        <translation>Pilih Jenis</translation>
    </message>
</context>
<context>
    <name>LoaderMessage</name>
    <message>
        <source>Loading..</source>
        <translation>Memuat..</translation>
    </message>
    <message>
        <source>Finding location..</source>
        <translation>Mencari lokasi..</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Wayfinch</source>
        <translation>Wayfinch</translation>
    </message>
</context>
<context>
    <name>MoreEntry</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>MoreView</name>
    <message>
        <source>MORE</source>
        <translation>LAINNYA</translation>
    </message>
    <message>
        <source>Your trip</source>
        <translation>Perjalanan Anda</translation>
    </message>
    <message>
        <source>Find my booking</source>
        <translation>Cari pemesanan saya</translation>
    </message>
    <message>
        <source>Look up a booking, resend its voucher</source>
        <translation>Cari pemesanan dan voucher</translation>
    </message>
    <message>
        <source>Wishlist</source>
        <translation>Wishlist</translation>
    </message>
    <message>
        <source>Tours you save appear here</source>
        <translation>Tur yang Anda simpan muncul di sini</translation>
    </message>
    <message numerus="yes">
        <source>%n saved tour(s)</source>
        <translation>
            <numerusform>%n tur tersimpan</numerusform>
        </translation>
    </message>
    <message>
        <source>Write a review</source>
        <translation>Tulis ulasan</translation>
    </message>
    <message>
        <source>Tell other travellers about a tour</source>
        <translation>Ceritakan tur kepada wisatawan lain</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferensi</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Mata uang</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message>
        <source>Not chosen yet</source>
        <translation>Belum dipilih</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Bantuan</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>Hubungi kami</translation>
    </message>
    <message>
        <source>Call or e-mail our travel team</source>
        <translation>Telepon atau e-mail tim kami</translation>
    </message>
</context>
<context>
    <name>NearMeView</name>
    <message>
        <source>NEAR ME</source>
        <translation>TERDEKAT</translation>
    </message>
    <message>
        <source>Tours near %1</source>
        <translation>Tur di dekat %1</translation>
    </message>
    <message>
        <source>Tours near you</source>
        <translation>Tur di dekat Anda</translation>
    </message>
    <message>
        <source>Find the tours that start close to where you are. Tap refresh to look for your position.</source>
        <translation>Temukan tur yang berangkat dekat lokasi Anda. Ketuk segarkan untuk mencari posisi Anda.</translation>
    </message>
    <message>
        <source>No tours near you</source>
        <translation>Tidak ada tur di dekat Anda</translation>
    </message>
    <message>
        <source>There are no tours around %1 yet. Tap refresh to look again, or search by destination.</source>
        <translation>Belum ada tur di sekitar %1. Ketuk segarkan untuk mencari lagi, atau cari menurut tujuan.</translation>
    </message>
    <message>
        <source>There are no tours around here yet. Tap refresh to look again, or search by destination.</source>
        <translation>Belum ada tur di sekitar sini. Ketuk segarkan untuk mencari lagi, atau cari menurut tujuan.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Segarkan</translation>
    </message>
</context>
<context>
    <name>NewsView</name>
    <message>
        <source>Find a tour</source>
        <translation>Cari tur</translation>
    </message>
    <message>
        <source>No news just now</source>
        <translation>Belum ada kabar terbaru</translation>
    </message>
    <message>
        <source>The agency&apos;s latest offers will show here. Meanwhile, find a tour.</source>
        <translation>Penawaran terbaru agen akan muncul di sini. Sementara itu, cari tur.</translation>
    </message>
    <message>
        <source>The news could not be loaded</source>
        <translation>Berita tidak dapat dimuat</translation>
    </message>
    <message>
        <source>Check your connection, then try again. Meanwhile, find a tour.</source>
        <translation>Periksa koneksi Anda, lalu coba lagi. Sementara itu, cari tur.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Coba lagi</translation>
    </message>
</context>
<context>
    <name>PagedList</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Halaman %1 dari %2</translation>
    </message>
</context>
<context>
    <name>PaxCounter</name>
    <message>
        <source>%1: one fewer</source>
        <translation>%1: kurangi satu</translation>
    </message>
    <message>
        <source>%1: one more</source>
        <translation>%1: tambah satu</translation>
    </message>
</context>
<context>
    <name>PaymentView</name>
    <message>
        <source>PAYMENT</source>
        <translation>PEMBAYARAN</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Kartu</translation>
    </message>
    <message>
        <source>Visa or MasterCard. The number and code stay on this device for this session only.</source>
        <translation>Visa atau MasterCard. Nomor dan kode hanya disimpan di perangkat ini selama sesi ini.</translation>
    </message>
    <message>
        <source>Card type</source>
        <translation>Jenis kartu</translation>
    </message>
    <message>
        <source>Card number</source>
        <translation>Nomor kartu</translation>
    </message>
    <message>
        <source>Expiry</source>
        <translation>Masa berlaku</translation>
    </message>
    <message>
        <source>Security code</source>
        <translation>Kode keamanan</translation>
    </message>
    <message>
        <source>Card holder&apos;s name</source>
        <translation>Nama pemegang kartu</translation>
    </message>
    <message>
        <source>Billing address</source>
        <translation>Alamat penagihan</translation>
    </message>
    <message>
        <source>Amount to pay</source>
        <translation>Jumlah yang dibayar</translation>
    </message>
    <message>
        <source>Read the terms and conditions</source>
        <translation>Baca syarat dan ketentuan</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Lanjutkan</translation>
    </message>
    <message>
        <source>Street address</source>
        <translation>Alamat jalan</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Kota</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Provinsi</translation>
    </message>
    <message>
        <source>Zip code</source>
        <translation>Kode pos</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Negara</translation>
    </message>
</context>
<context>
    <name>PaymentViewModel</name>
    <message>
        <source>Card number</source>
        <translation>Nomor kartu</translation>
    </message>
    <message>
        <source>Card holder&apos;s name</source>
        <translation>Nama pemegang kartu</translation>
    </message>
    <message>
        <source>Billing address</source>
        <translation>Alamat penagihan</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Kota</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Provinsi</translation>
    </message>
    <message>
        <source>Zip code</source>
        <translation>Kode pos</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Negara</translation>
    </message>
    <message>
        <source>Check and retry</source>
        <translation>Periksa dan coba lagi</translation>
    </message>
    <message>
        <source>Book now</source>
        <translation>Pesan sekarang</translation>
    </message>
    <message>
        <source>Expiration Date</source>
        <translation>Kedaluwarsa</translation>
    </message>
    <message>
        <source>Amount to pay: %1</source>
        <translation>Jumlah yang dibayar: %1</translation>
    </message>
    <message>
        <source>I have read and agree to the &lt;a href=&quot;%1&quot;&gt;terms and conditions&lt;/a&gt; of this booking.</source>
        <extracomment>Beside the terms box; keep the link around the words that name the terms. %1 is the terms page&apos;s address.</extracomment>
        <translation>Saya sudah membaca dan menyetujui &lt;a href=&quot;%1&quot;&gt;syarat dan ketentuan&lt;/a&gt; pemesanan ini.</translation>
    </message>
    <message>
        <source>CVV</source>
        <translation>CVV</translation>
    </message>
</context>
<context>
    <name>PostReviewView</name>
    <message>
        <source>POST A REVIEW</source>
        <translation>TULIS ULASAN</translation>
    </message>
    <message>
        <source>Your review</source>
        <translation>Ulasan Anda</translation>
    </message>
    <message>
        <source>How was your tour? Rate it and tell other travellers.</source>
        <translation>Bagaimana tur Anda? Beri nilai dan ceritakan kepada wisatawan lain.</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Nilai</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <translation>Alamat e-mail</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komentar</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>One photo from your gallery or taken now.</source>
        <translation>Satu foto dari galeri atau diambil sekarang.</translation>
    </message>
    <message>
        <source>No photo yet</source>
        <translation>Belum ada foto</translation>
    </message>
    <message>
        <source>Change photo</source>
        <translation>Ganti foto</translation>
    </message>
    <message>
        <source>Add a photo</source>
        <translation>Tambah foto</translation>
    </message>
    <message>
        <source>Reviews are composed here but not sent yet. Nothing you enter leaves this device, and it is gone when you leave this screen.</source>
        <translation>Ulasan dapat ditulis di sini tetapi belum dikirim. Tidak ada isian yang keluar dari perangkat ini, dan semuanya hilang saat Anda meninggalkan layar ini.</translation>
    </message>
    <message>
        <source>Send (coming soon)</source>
        <translation>Kirim (segera hadir)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
</context>
<context>
    <name>PostReviewViewModel</name>
    <message>
        <source>Choose a rating</source>
        <translation>Pilih nilai</translation>
    </message>
    <message>
        <source>What did you enjoy on your tour?</source>
        <translation>Apa yang Anda nikmati dari tur ini?</translation>
    </message>
    <message numerus="yes">
        <source>%n Star</source>
        <extracomment>A rating choice; the count is written with &quot;Star&quot; in English whatever it is.</extracomment>
        <translation>
            <numerusform>%n Bintang</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose from Gallery</source>
        <translation>Pilih dari Galeri</translation>
    </message>
    <message>
        <source>Capture a photo</source>
        <translation>Ambil foto</translation>
    </message>
</context>
<context>
    <name>RenderAgeDropDown</name>
    <message>
        <source>Select age</source>
        <translation>Pilih usia</translation>
    </message>
</context>
<context>
    <name>SavedCopyNote</name>
    <message>
        <source>Saved copy from %1 — prices may have changed</source>
        <translation>Salinan tersimpan dari %1 — harga mungkin sudah berubah</translation>
    </message>
</context>
<context>
    <name>SearchDatePopup</name>
    <message>
        <source>Tomorrow</source>
        <translation>Besok</translation>
    </message>
    <message>
        <source>Next 3 Days</source>
        <translation>3 Hari ke Depan</translation>
    </message>
    <message>
        <source>Next 7 Days</source>
        <translation>7 Hari ke Depan</translation>
    </message>
    <message>
        <source>Choose a period</source>
        <translation>Pilih periode</translation>
    </message>
</context>
<context>
    <name>SearchDatePopupView</name>
    <message>
        <source>Travel dates</source>
        <translation>Tanggal perjalanan</translation>
    </message>
    <message>
        <source>How long</source>
        <translation>Berapa lama</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Dari</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Sampai</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Pilih</translation>
    </message>
</context>
<context>
    <name>SearchDetailView</name>
    <message>
        <source>TOUR DETAIL</source>
        <translation>DETAIL TUR</translation>
    </message>
    <message>
        <source>About this tour</source>
        <translation>Tentang tur ini</translation>
    </message>
    <message>
        <source>Pickup</source>
        <translation>Penjemputan</translation>
    </message>
    <message>
        <source>Wishlist</source>
        <translation>Wishlist</translation>
    </message>
    <message>
        <source>Book</source>
        <extracomment>Starts booking the tour: opens its dates.</extracomment>
        <translation>Pesan</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <source>New search</source>
        <translation>Pencarian baru</translation>
    </message>
    <message>
        <source>Photo of the tour</source>
        <translation>Foto tur</translation>
    </message>
    <message>
        <source>Saved in the wishlist</source>
        <translation>Tersimpan di daftar keinginan</translation>
    </message>
    <message>
        <source>Save to the wishlist</source>
        <translation>Simpan ke daftar keinginan</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Tersimpan</translation>
    </message>
</context>
<context>
    <name>SearchResult</name>
    <message>
        <source>SEARCH RESULT</source>
        <translation>HASIL PENCARIAN</translation>
    </message>
    <message>
        <source>No tours found</source>
        <translation>Tur tidak ditemukan</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <source>New search</source>
        <translation>Pencarian baru</translation>
    </message>
    <message numerus="yes">
        <source>%n tour(s)</source>
        <extracomment>Beside the searched place over the results: how many tours were found.</extracomment>
        <translation>
            <numerusform>%n tur</numerusform>
        </translation>
    </message>
    <message>
        <source>Check the promotion code and the dates, or try another destination or activity.</source>
        <translation>Periksa kode promosi dan tanggal, atau coba tujuan atau aktivitas lain.</translation>
    </message>
    <message>
        <source>Change the search</source>
        <translation>Ubah pencarian</translation>
    </message>
</context>
<context>
    <name>SearchResultRenderer</name>
    <message>
        <source>Departs from :%1</source>
        <extracomment>%1 is the region the tour starts in (&quot;Bali&quot;).</extracomment>
        <translation>Berangkat dari: %1</translation>
    </message>
    <message>
        <source>Price From : %1 %2</source>
        <extracomment>%1 is the currency code, %2 the lowest price as the server wrote it.</extracomment>
        <translation>Harga mulai: %1 %2</translation>
    </message>
</context>
<context>
    <name>SearchView</name>
    <message>
        <source>SEARCH</source>
        <translation>CARI</translation>
    </message>
    <message>
        <source>Where to next?</source>
        <translation>Mau ke mana?</translation>
    </message>
    <message>
        <source>Pick a destination, then narrow it down.</source>
        <translation>Pilih tujuan, lalu persempit pencarian.</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Tujuan</translation>
    </message>
    <message>
        <source>Travel dates</source>
        <translation>Tanggal perjalanan</translation>
    </message>
    <message>
        <source>Refine</source>
        <extracomment>Heads the optional search fields: tour type, keyword and promotion code.</extracomment>
        <translation>Persempit</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>Empties the search form&apos;s choices.</extracomment>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Search tours</source>
        <translation>Cari tur</translation>
    </message>
</context>
<context>
    <name>SearchViewModel</name>
    <message>
        <source>Search Result from %1</source>
        <extracomment>Heads the search results; %1 is the region searched (&quot;Bali&quot;).</extracomment>
        <translation>Hasil pencarian di %1</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Jenis</translation>
    </message>
    <message>
        <source>Tour name or keyword</source>
        <translation>Nama tur atau kata kunci</translation>
    </message>
    <message>
        <source>Promotion code</source>
        <translation>Kode promo</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Ke mana</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Kapan</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Apa</translation>
    </message>
</context>
<context>
    <name>SecretFieldView</name>
    <message>
        <source>Clear</source>
        <translation>Hapus</translation>
    </message>
</context>
<context>
    <name>ShoppingCartRendererComponent</name>
    <message>
        <source>Change</source>
        <extracomment>Edits the cart item: its date, party and extras.</extracomment>
        <translation>Ubah</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Remove from cart</source>
        <translation>Hapus dari keranjang</translation>
    </message>
</context>
<context>
    <name>ShoppingCartView</name>
    <message>
        <source>SHOPPING CART</source>
        <translation>KERANJANG BELANJA</translation>
    </message>
    <message>
        <source>Your cart is empty</source>
        <translation>Keranjang Anda kosong</translation>
    </message>
    <message>
        <source>The tours you add are kept here until you check out.</source>
        <translation>Tur yang Anda tambahkan disimpan di sini sampai Anda membayar.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>≈ %1 (local)</source>
        <translation>≈ %1 (lokal)</translation>
    </message>
    <message>
        <source>Checkout</source>
        <translation>Bayar</translation>
    </message>
    <message>
        <source>Check out</source>
        <translation>Bayar</translation>
    </message>
</context>
<context>
    <name>ShoppingCartViewModel</name>
    <message>
        <source>Persons : [ %1 ]</source>
        <extracomment>The party of a cart item; %1 lists each group as count and code (&quot;2A, 1C, &quot;).</extracomment>
        <translation>Peserta: [ %1 ]</translation>
    </message>
    <message>
        <source>Pickup info : %1 at %2</source>
        <extracomment>%1 is the pickup place, %2 its time.</extracomment>
        <translation>Penjemputan: %1 pukul %2</translation>
    </message>
    <message>
        <source>Pickup info : %1 on %2</source>
        <extracomment>%1 is the pickup place, %2 the meeting point there.</extracomment>
        <translation>Penjemputan: %1 di %2</translation>
    </message>
    <message>
        <source>Pickup info : %1</source>
        <translation>Penjemputan: %1</translation>
    </message>
</context>
<context>
    <name>StepHeader</name>
    <message>
        <source>Guest</source>
        <translation>Tamu</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Pembayaran</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Selesai</translation>
    </message>
</context>
<context>
    <name>SurchageRendererComponent</name>
    <message>
        <source>Included in every booking</source>
        <translation>Termasuk di setiap pemesanan</translation>
    </message>
</context>
<context>
    <name>TermConditionPopUpView</name>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
</context>
<context>
    <name>ThumbnailTile</name>
    <message>
        <source>Photo %1, opens the gallery</source>
        <translation>Foto %1, membuka galeri</translation>
    </message>
</context>
<context>
    <name>TravellersList</name>
    <message>
        <source>Travellers</source>
        <translation>Peserta</translation>
    </message>
    <message>
        <source>Children&apos;s ages</source>
        <translation>Usia anak</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>Anak</translation>
    </message>
    <message>
        <source>Infants&apos; ages</source>
        <translation>Usia bayi</translation>
    </message>
    <message>
        <source>Infant</source>
        <translation>Bayi</translation>
    </message>
</context>
<context>
    <name>ViewBase</name>
    <message>
        <source>Home</source>
        <translation>Beranda</translation>
    </message>
</context>
<context>
    <name>WishlistResultRendererComponent</name>
    <message>
        <source>Remove</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Pesan</translation>
    </message>
</context>
<context>
    <name>WishlistView</name>
    <message>
        <source>WISHLIST</source>
        <translation>WISHLIST</translation>
    </message>
    <message>
        <source>Tours you save will appear here</source>
        <translation>Tur yang Anda simpan akan muncul di sini</translation>
    </message>
    <message>
        <source>Tap Wishlist on a tour you like to keep it for later.</source>
        <translation>Ketuk Wishlist pada tur yang Anda suka untuk menyimpannya.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
</context>
</TS>
