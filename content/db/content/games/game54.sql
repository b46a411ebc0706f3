INSERT INTO GameState (GameID, Lv) VALUES (54, 2);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (54, '표지판보다 동그란 머리를 믿었군요!',
   '표지판은 꼬마 악마가 세웠어요. 덤불 위로 보이는 건 뭘까요?',
   '우나는 오른쪽 덤불에 있어요. 아래 가운데, 오른쪽 아래, 오른쪽 가운데 길을 돌려 이어 주세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (54, 'Tiger', '어흥! 고양이 꼬리인 줄 알았는데' || char(10) || '호랑이였어요.'),
  (54, 'OhTrapped', '쿵! 길에 놓인 생선은 함정이에요.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (54, 2, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (54, 'Oona', 'Idle', 0, '숨바꼭질 중이야! 길을 눌러 돌려 봐.' || char(10) || '내가 숨은 곳까지 이어서' || char(10) || '고양이를 출발시켜 줘.'),
  (54, 'Imp', 'Smug', 1, '헤매지 말라고 표지판도 세워 뒀어.' || char(10) || '나 참 친절하지?');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (54, 'Oona', 'Cheer', 0, '들켰다! 어떻게 알았어?'),
  (54, 'Imp', 'Angry', 1, '그 머리 좀 더 숙이라니까!');
